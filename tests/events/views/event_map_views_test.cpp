/*
 * Checks how the map's own figures and the chest screen behave in an event world and after leaving
 * it. A test enters a map through the season's name, then raises game events by hand or plays a
 * short script of taps, and reads the result from the active flags and sprite names of scene
 * objects. The crow depends on a bought item, the cat on the story mask, and the chest art on the
 * kind of chest and the map.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "events/views/event_view_test.h"
#include "framework/ui/ui_events.h"
#include "game/game_events.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

// The crow of the manor's studio waits for the guest coffin; the cat steps out of the stories.
constexpr int kManor = 10001;
constexpr int kLodge = 10002;
constexpr int kCoffin = 2005;

class EventMapViewsTest : public EventViewTest {
protected:
    // The map is chosen by the number at the front of the activity name: 10001 gives
    // "10001_Test_0". The closing assertion stops a test from quietly relying on another map, and
    // it needs this helper to return void.
    void EnterMap(int mapId) {
        OpenSeason({{"activity_name", fmt::format("{}_Test_0", mapId)}});
        EnterEventWorld();
        Game().Wait(1);
        ASSERT_EQ(Player().CurrentMapId(), mapId);
    }

    // Throwing turns a renamed or missing object into a failed test that gives its name, instead
    // of a null dereference.
    static SceneObject& InStudio(const std::string& name) {
        SceneObject* object = Scene::Current().Root().Find("MapBg/" + name);
        return object ? *object : throw std::runtime_error("the studio has no " + name);
    }

    // No form really closes; the event alone is raised, so whatever reacts to it can be tested by
    // itself.
    static void CloseAForm() { Raise<CloseUIFormCompleteEventArgs>(0, std::string("Any"), nullptr, std::any()); }
};

TEST_F(EventMapViewsTest, TheCrowSitsUntilItsItemIsBoughtAndLooksAgainOnlyInTheEventWorld) {
    EnterMap(kManor);
    SceneObject& crow = InStudio("Crow");
    EXPECT_TRUE(crow.IsActiveSelf());
    CloseAForm();
    Raise<RefreshSkinEventArgs>();
    EXPECT_TRUE(crow.IsActiveSelf()) << "the coffin has not come yet";

    ASSERT_TRUE(Player().DoUpgradeById(kCoffin, 0));
    // Either event makes it look again; each time it is put back by hand to see that event alone send it away.
    CloseAForm();
    EXPECT_FALSE(crow.IsActiveSelf()) << "a closed form";
    crow.SetActive(true);
    Raise<RefreshSkinEventArgs>();
    EXPECT_FALSE(crow.IsActiveSelf()) << "a new skin";

    // Kept beyond its studio, it does not judge the career's items by its own item's id.
    crow.SetParent(&Scene::Current().Root());
    LeaveEventWorld();
    ASSERT_FALSE(Player().IsInEvent());
    // Hidden by hand first, because a crow that still judged and found the coffin missing would
    // show itself again, and the check below would catch it.
    crow.SetActive(false);
    CloseAForm();
    Raise<RefreshSkinEventArgs>();
    EXPECT_FALSE(crow.IsActiveSelf());
}

TEST_F(EventMapViewsTest, TheCatIsAwayExactlyWhileAStorysMaskIsUp) {
    EnterMap(kManor);
    SceneObject& cat = InStudio("StoryCat");
    // The sequence repeats both values as well as switching between them, so a cat that merely
    // toggled on each event would fail.
    for (const bool isEnd : {false, false, true, true, false, true}) {
        Raise<StoryMaskEventArgs>(isEnd, std::any());
        EXPECT_EQ(cat.IsActiveSelf(), isEnd) << "after a mask event with isEnd " << isEnd;
    }
}

TEST_F(EventMapViewsTest, EachChestOfAnEventOpensInTheMapsPartsUnderTheSharedLight) {
    EnterMap(kLodge);
    Player().AddBox(EnumBox::SmallBox, 2, "task");
    Player().AddBox(EnumBox::BigBox, 1, "task");
    Play("wait 0.5\ntap ChestSlot/Chest/Open\nuntil OpenChestView 2\nwait 1.5");
    // Gives the sprite's name only if the image is really drawn; a missing, inactive or empty part
    // gives "". The form is looked up on each call, so no pointer is kept between chests.
    const auto seen = [](std::string_view part) {
        SceneObject* object = UIExtension::GetUIForm(EnumUIForm::OpenChestView)->Object().Find(part);
        const Image* image = object ? object->GetComponent<Image>() : nullptr;
        return image && image->IsActiveAndEnabled() && image->GetSprite() ? image->GetSprite()->Name() : "";
    };
    // The big one comes first, then the small ones: each dresses the same parts anew.
    for (const std::string_view kind : {"BigBox", "SmallBox", "SmallBox"}) {
        EXPECT_EQ(seen("EventChest/BoxUp"), fmt::format("Event_{}Up_{}", kind, kLodge));
        EXPECT_EQ(seen("EventChest/BoxDown"), fmt::format("Event_{}Down_{}", kind, kLodge));
        EXPECT_EQ(seen("Box/Closed"), "") << "the plain picture stays out of sight";
        Play("tap OpenChestView/Mask\nwait 1");
        EXPECT_EQ(seen("EventChest/BoxMask"), fmt::format("Event_{}Mask_{}", kind, kLodge));
        // The light carries the manor's number even in the lodge: a big chest on map 10002 has
        // Event_BigBoxMask_10002 but Event_BigBoxLight_10001.
        EXPECT_EQ(seen("Shine/EventLight"), fmt::format("Event_{}Light_{}", kind, kManor));
        // The number of taps depends on the cards, so the loop goes by the tip and gives up after
        // 20 taps rather than hang.
        for (int tap = 0; tap < 20 && Game().TextOf("OpenChestView/Tip") != "Tap To Continue"; ++tap) {
            Play("tap OpenChestView/Mask\nwait 2");
        }
        Play("tap OpenChestView/Mask\nwait 1.5");
    }
}

TEST_F(EventMapViewsTest, AChestOpenedInAnEventWorldLeavesNoEventArtToAskForOnTheCareerMap) {
    EnterMap(kLodge);
    Player().AddBox(EnumBox::BigBox, 1, "task");
    Play("wait 0.5\ntap ChestSlot/Chest/Open\nuntil OpenChestView 2\nwait 1.5\ntap OpenChestView/Close\nwait 0.5");
    Play("expect-closed OpenChestView");
    LeaveEventWorld();
    ASSERT_FALSE(Player().IsInEvent());
    // AddBox runs first and its result tells the form which chest to open. This second opening,
    // now on the career map, must log no errors.
    UIExtension::OpenUIForm(EnumUIForm::OpenChestView, Player().AddBox(EnumBox::BigBox, 1, "task"));
    Play("until OpenChestView 2\nwait 0.5\nexpect-no-errors");
}

}  // namespace
}  // namespace kelvario
