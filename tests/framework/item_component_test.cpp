/*
 * Checks the life of an item from ShowItem through loading, updates and HideItem to reuse of its
 * instance. The fixture registers a group and two templates, and turns the load events into short
 * text reports made of the event's name and the caller's tag. Tests start loads with Show, run
 * frames to let them finish, then compare the reports or the items.
 */
#include "framework/item/item_component.h"

#include "support/framework_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct CrateLogic final : ItemLogic {
    void OnInit(const std::any& userData) override {
        ItemLogic::OnInit(userData);
        ++inits;
    }
    void OnUpdate(float, float) override {
        if (onUpdate) {
            onUpdate();
        }
    }

    int inits = 0;
    std::function<void()> onUpdate;
};

class ItemModuleTest : public FrameworkTest {
protected:
    void AfterFramework() override {
        ItemComponent& items = m_Host->AddComponent<ItemComponent>();
        items.m_ConfiguredGroups.push_back({"Props", {}});
        // The progress and dependency events have their own switches, and the first test expects
        // both to arrive.
        items.m_EnableShowItemUpdateEvent = items.m_EnableShowItemDependencyAssetEvent = true;
        // The crate contains the lid as a piece, which gives its load one dependency to report.
        AddAsset("Templates/Lid.template", "<Object name='Lid'><Object name='Knob'/></Object>");
        crate = AddAsset("Item/Crate.template", "<Object name='Crate' at='10 20'><Piece from='Lid'/></Object>");
        Note<ShowItemUpdateEventArgs>("progress");
        Note<ShowItemDependencyAssetEventArgs>("piece");
        Note<ShowItemSuccessEventArgs>("shown");
        Note<ShowItemFailureEventArgs>("failed");
    }

    template <typename Event>
    void Note(std::string what) {
        Events().Subscribe<Event>(this, [this, what](const Event& event) {
            EXPECT_EQ(event.ItemLogicType, &typeid(CrateLogic));
            // The cast needs exactly const char*, the type Show passes as its tag; another type
            // would throw here.
            reports.push_back(what + " " + std::any_cast<const char*>(event.UserData));
        });
    }

    static ItemComponent& Items() { return Get<ItemComponent>(); }
    // The item must already be loaded, and shown through Show, for the lookup and the cast to
    // hold.
    static CrateLogic& LogicOf(int id) { return static_cast<CrateLogic&>(*Items().GetItem(id)->Logic()); }
    void Show(int id, const char* tag) const { Items().ShowItem<CrateLogic>(id, crate, "Props", 0, tag); }

    std::string crate;
    std::vector<std::string> reports;
};

TEST_F(ItemModuleTest, TheCallersDataOutlivesTheProgressReportsAndTheInstanceIsReused) {
    Show(1, "first");
    RunFrames(2);
    EXPECT_THAT(reports, ElementsAre("progress first", "piece first", "shown first"));

    SceneObject& instance = Items().GetItem(1)->Object();
    SceneObject* group = instance.Parent();
    // Parent, position and rotation are all disturbed, so the checks below prove that reuse
    // restores the group and the template's 10, 20.
    instance.SetParent(m_Host.Get());
    instance.SetLocalPosition({500, 500});
    instance.SetLocalRotation(45);
    Items().HideItem(1);
    EXPECT_FALSE(instance.IsActiveSelf());
    RunFrames();

    Show(2, "second");
    // No frame runs after Show here: a pooled instance is shown within the call. inits stays 1, so
    // OnInit is not repeated for it.
    EXPECT_EQ(&Items().GetItem(2)->Object(), &instance);
    EXPECT_EQ(LogicOf(2).inits, 1);
    EXPECT_EQ(instance.Parent(), group);
    EXPECT_EQ(instance.LocalPosition(), (Vec2{10, 20}));
    EXPECT_EQ(instance.WorldRotation(), 0);
}

TEST_F(ItemModuleTest, MisuseThrowsAFailedLoadIsReportedAndAHiddenLoadIsNot) {
    Show(1, "hidden");
    // No frame has run yet, so item 1 is still loading and its id is taken.
    EXPECT_THAT([&] { Show(1, ""); }, ThrowsMessage<std::runtime_error>("Item '1' is already being loaded."));
    EXPECT_THAT([&] { Items().HideItem(9); }, ThrowsMessage<std::runtime_error>("Can not find item '9'."));
    Items().HideItem(1);
    // Show reads this field, so the next load asks for an asset that does not exist.
    crate = "nowhere";
    Show(2, "missing");
    RunFrames(2);
    EXPECT_THAT(reports, ElementsAre("failed missing"));
    EXPECT_EQ(Items().ItemCount(), 0);
}

TEST_F(ItemModuleTest, AnUpdateMayHideTheNextItemOrThrow) {
    Show(1, "");
    Show(2, "");
    RunFrames();
    // Item 1 is updated first, so hiding item 2 here must remove it from the pass already under
    // way. The exception is logged with the item's id and asset, and does not leave RunFrames.
    LogicOf(1).onUpdate = [] {
        Items().HideItem(2);
        throw std::runtime_error("oops");
    };
    LogicOf(2).onUpdate = [] { ADD_FAILURE() << "a hidden item was updated"; };
    RunFrames();
    EXPECT_THAT(TakeErrors(), HasSubstr("Item '[1]" + crate + "' OnUpdate with exception 'oops'."));
}

}  // namespace
}  // namespace kelvario
