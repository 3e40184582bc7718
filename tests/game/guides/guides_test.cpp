/*
 * Runs the tutorial guides against the real guide component and checks when each one starts, what
 * its pointer points at and what ends it. A test swaps the guide table for rows of its own, lets
 * the component pick a guide, then acts as the player would through forms, touches, events or the
 * go button of a task. Links in Screens() are bound to a plain target object, so the views behind
 * them need not be built. Most steps need a Settle first, because guides are looked for at
 * intervals and their pointers load later.
 */
#include "game/guides/guides.h"

#include "data/modules/data_guide.h"
#include "engine/platform/json.h"
#include "engine/scene/scene.h"
#include "framework/guide/guide_component.h"
#include "game/boosters/ad_booster_component.h"
#include "game/effects/pointer_animations.h"
#include "game/screen_links.h"
#include "game/tasks/task_base.h"
#include "game/tasks/task_kinds.h"
#include "support/rules_test.h"

namespace kelvario {
namespace {

using enum EnumUIForm;

class GuidesTest : public RulesTest {
protected:
    // The service is switched off before Boot, since the start is what uses the options. Stories
    // are skipped and forms made plain afterwards, as both would otherwise stand between a guide
    // and its pointer.
    void SetUp() override {
        m_Options.service = LaunchOptions::kNoService;
        Boot();
        SkipStories();
        UsePlainForms({ShopView, UpgradeView, OpenChestView, MapUnlockView, SettingView, SpaceView});
        // The first offer in line takes every turn, so that none comes to cover the main view.
        Screens().CheckAlpacaPopup.Bind({}, [] { return true; });
        m_Target = SceneObject::Create("Target");
        m_Target->SetWorldPosition({1, 2});
    }

    static GuideComponent& Guides() { return *GameComponentCenter::Guide; }

    // Replaces the tutorial, ending the guide that greets a new player.
    void UseGuides(const std::vector<DRGuideItem>& rows) {
        // The order matters: the running guide is finished while its row still exists, then the
        // table changes, and only then does InitGuide read the new rows.
        Raise<HoldScreenEventArgs>(1.0F, true);
        ReplaceTable<DataGuide>(rows);
        Guides().InitGuide();
        Settle();
    }
    // The zero is the priority, and limit is how many times the guide may run.
    void UseGuide(const std::string& name, int limit = 1) { UseGuides({{{}, 50, "Guide." + name, 0, limit, true}}); }

    // Long enough for a check, and for its pointer to load.
    void Settle() { Game().Wait(1.2); }

    // Null when no such pointer is in the scene. It is searched for anew at each call, because
    // guides create and remove their pointers.
    template <typename Pointer>
    static Pointer* Shown() {
        return Scene::Current().Root().GetComponentInChildren<Pointer>();
    }

    // The offset is where the arrow stands as seen from its target: {0, 1} is one unit above it,
    // {-1, 0} one unit to its left. A missing arrow leaves only this helper, and the test goes on.
    static void ExpectArrow(const Handle<SceneObject>& target, Vec2 offset) {
        ASSERT_TRUE(Shown<ArrowGuideAnimation>());
        const Vec2 position = Shown<ArrowGuideAnimation>()->Object().WorldPosition();
        EXPECT_LT((position - target->WorldPosition() - offset).Length(), 0.01F);
    }

    void ExpectOver() {
        // Time enough for a pointer to go, yet much shorter than a Settle, so that a next guide is
        // unlikely to have started.
        Game().Wait(0.1);
        EXPECT_FALSE(Guides().IsGuiding());
        EXPECT_FALSE(Shown<ArrowGuideAnimation>() || Shown<HoldGuideAnimation>() || Shown<BatteryGuideAnimation>());
    }

    // Builds a task from rows made on the spot and presses its go button, so the player need not
    // have that task. Only the kind decides which guide is called.
    void PressGo(const std::string& kind) {
        const DRTask task{{}, 1, "", kind};
        const DRMapTask row{{}, 1, 1, "1", 0, "1;1", ""};
        TaskKinds::Create(std::make_shared<DRTask>(task), std::make_shared<DRMapTask>(row), "")->GoToTarget();
        Game().Wait(0.1);
    }

    Handle<SceneObject> m_Target;
};

TEST_F(GuidesTest, TheTableDecidesOrderAndLimits) {
    Player().AddBox(EnumBox::SmallBox, 1, "free");
    // Rows 52, 53 and 54 have the highest priority, 9, but are switched off, limited to no run and
    // of an unknown class. That leaves 55 with priority 5 ahead of 51 with priority 1.
    UseGuides({{{}, 51, "Guide.HoldGuide", 1, 2, true},
               {{}, 52, "Guide.HoldGuide", 9, 5, false},
               {{}, 53, "Guide.HoldGuide", 9, 0, true},
               {{}, 54, "Guide.DanceGuide", 9, 1, true},
               {{}, 55, "Guide.ChestGuide", 5, 1, true}});
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("guide class name Guide.DanceGuide not found."));
    EXPECT_EQ(Guides().CurrentGuide()->Id(), 55);
    ExpectArrow(Screens().ChestTra, {0, 1});
    // Another form does not end the chest guide; opening the chest form does, and the hold guide
    // can then take its turn.
    Open(ShopView);
    EXPECT_TRUE(Guides().IsGuiding());
    Open(OpenChestView).Close();

    // The limit of row 51 is 2, so it comes back once after the first run and not after the
    // second, and the saved count stays at 2.
    for (int run = 0; run < 2; ++run) {
        Settle();
        ASSERT_TRUE(Shown<HoldGuideAnimation>());
        Raise<HoldScreenEventArgs>(1.0F, false);
    }
    Settle();
    ExpectOver();
    EXPECT_EQ(Player().GetGuideCount(51), 2);
}

TEST_F(GuidesTest, HoldGuideNeedsAFullSecondAndReturnsToAnIdlePlayer) {
    Settle();
    ASSERT_TRUE(Shown<HoldGuideAnimation>());
    // A hold of 0.8 s is too short and leaves the finger up; 1.2 s passes the second and is
    // tracked once.
    Game().Hold("0,0", 0.8);
    EXPECT_TRUE(Shown<HoldGuideAnimation>());
    Game().Hold("0,0", 1.2);
    EXPECT_EQ(TrackedEvents("complete_hold_guide").size(), 1U);

    ReplaceTable<DataGuide, DRGuideItem>({{{}, 50, "Guide.HoldGuide", 0, 1, true}});
    Guides().InitGuide();
    // The guide now waits for the player to be idle: it is absent after 8 s and there after 12 s,
    // so the delay lies between the two.
    Game().Wait(8);
    EXPECT_FALSE(Shown<HoldGuideAnimation>());
    Game().Wait(4);
    EXPECT_TRUE(Shown<HoldGuideAnimation>());
}

TEST_F(GuidesTest, BatteryGuideMovesFromTheFingerToTheBattery) {
    UseGuide("BatteryGuide");
    // The go button of a different task must not start this guide.
    PressGo("TaskTapScreen");
    ExpectOver();
    PressGo("TaskUseOutOfBattery");
    EXPECT_TRUE(Shown<HoldGuideAnimation>());
    // The finger stays down from here to Release: the guide changes from the finger to the battery
    // during the hold, and letting go is what ends it.
    Game().Press("0,0");
    Game().Wait(1.5);
    EXPECT_FALSE(Shown<HoldGuideAnimation>());
    ASSERT_TRUE(Shown<BatteryGuideAnimation>());
    EXPECT_EQ(Screens().BatteryTra, Shown<BatteryGuideAnimation>()->Object().Parent());
    Game().Release();
    ExpectOver();
}

TEST_F(GuidesTest, DonationGuidePointsUntilOneIsCaught) {
    // The limit of 2 leaves a run for the second press below, which has to get as far as looking
    // for a donation.
    UseGuide("DonationGuide", 2);
    PressGo("TaskCatchDonation");
    ASSERT_TRUE(Shown<ArrowGuideAnimation>());
    Game().Wait(2);
    const Vec2 donation = Screens().GuideSpawn()->CanvasPosition();
    // After two seconds the arrow must still be with the donation, about 200 canvas units above
    // it.
    EXPECT_LT((Shown<ArrowGuideAnimation>()->Object().CanvasPosition() - donation - Vec2{0, 200}).Length(), 20);
    Game().Tap(fmt::format("{},{}", donation.x, donation.y));
    ExpectOver();

    // Without a spawner the guide reports the error and gives up, instead of waiting for a
    // donation that cannot come.
    Screens().GuideSpawn = {};
    PressGo("TaskCatchDonation");
    EXPECT_EQ(TakeErrors(), "cannot find donation handler!");
    ExpectOver();
}

TEST_F(GuidesTest, GiftGuideBringsTheGiftForward) {
    UseGuide("GiftGuide");
    // The link yields no gift while the gift's countdown is running, so an arrow can only appear
    // if the guide has ended that countdown first.
    Screens().GetCurGift.Bind({}, [this] {
        return GameComponentCenter::AdBooster->IsOngoing(EnumAdBooster::MixMoneyBullion) ? nullptr : m_Target.Get();
    });
    PressGo("TaskCatchGift");
    ExpectArrow(m_Target, {-1, 0});
    Open(ShopView);
    ExpectOver();
}

TEST_F(GuidesTest, MapGuideWaitsForTheFirstMapToBeFinished) {
    UseGuide("MapGuide");
    ExpectOver();
    FinishMap();
    Settle();
    ExpectArrow(Screens().MapTra, {0, -1});
    Open(MapUnlockView);
    ExpectOver();
}

class UpgradeGuideTest : public GuidesTest {
protected:
    // Takes the guide from the upgrade button to the list. The money makes an upgrade affordable,
    // and the link to the list entry is bound before the form opens, because the second step asks
    // for it.
    void ReachSecondStep() {
        UseGuide("UpgradeGuide");
        Player().ChangeMoney(true, 1e9);
        Settle();
        ExpectArrow(Screens().UpgradeTra, {0, 1});
        Screens().GetUpgradeGuideTsf.Bind({}, [this] { return m_Target.Get(); });
        Open(UpgradeView);
        Settle();
        ExpectArrow(m_Target, {-1, 0});
    }
};

TEST_F(UpgradeGuideTest, EndsWithAnUpgrade) {
    ReachSecondStep();
    Raise<DoUpgradeEventArgs>(1);
    ExpectOver();
}

TEST_F(UpgradeGuideTest, EndsWhenTheListIsScrolled) {
    ReachSecondStep();
    // From y = 2 a move to 2.9 is still followed by the arrow, while 3.1 ends the guide, so the
    // bound lies between them.
    m_Target->SetWorldPosition({1, 2.9F});
    Settle();
    ExpectArrow(m_Target, {-1, 0});
    m_Target->SetWorldPosition({1, 3.1F});
    ExpectOver();
}

TEST_F(GuidesTest, EventFirstGuideRunsOnceInTheEventWorld) {
    UsePlainForms({MapChangedView});
    UseGuide("EventFirstGuide", -1);
    // In the ordinary world the guide stays away, although its row is the only one.
    ExpectOver();
    Player().ChangeToEvent(10001);
    // The event world's stories are known once its tables have loaded, in the next frame.
    Game().RunFrame();
    SkipStories();
    Settle();
    // The form announcing the new world covers the main view; the arrow is expected only once it
    // is closed.
    UIExtension::CloseUIForm(MapChangedView);
    Settle();
    ExpectArrow(Screens().UpgradeTra, {0, 1});
    Open(ShopView).Close();
    Settle();
    ExpectOver();
}

TEST_F(GuidesTest, SpaceGuideLeadsToTheNewPieceInFourSteps) {
    auto state = StateOfSpaceView::Preview;
    const auto enter = [&](StateOfSpaceView next) {
        // The state is set before the event is raised, since whoever hears the event reads the
        // state through the SpaceState link.
        state = next;
        Raise<SpaceStateChangedEventArgs>();
        Settle();
    };
    // One object serves all the links, so the steps differ by what the player does and not by
    // where the arrow stands. The item links answer only for category 2 and level 1, the piece
    // unlocked below.
    Screens().tsfSpace = Screens().tsfEdit = m_Target;
    Screens().SpaceState.Bind({}, [&state] { return state; });
    Screens().GetItemEdit.Bind({}, [this](int category) { return category == 2 ? m_Target.Get() : nullptr; });
    Screens().GetItemPics.Bind({}, [this](int, int level) { return level == 1 ? m_Target.Get() : nullptr; });
    UseGuide("SpaceGuide", 4);
    Open(SettingView);
    Settle();
    // Nothing is unlocked yet, so there is no piece to lead to.
    ExpectOver();

    Player().UnlockSpaceLevel(2, 1);
    Settle();
    ExpectArrow(m_Target, {0, 1});
    Open(SpaceView);
    Settle();
    ExpectArrow(m_Target, {0, 1});
    enter(StateOfSpaceView::Preview);
    ExpectOver();
    for (const auto next : {StateOfSpaceView::Edit, StateOfSpaceView::Choose}) {
        enter(next);
        ExpectArrow(m_Target, {0, 1});
    }
    // Level 0 is not the new piece, so choosing it leaves the guide running; level 1 completes the
    // fourth step.
    Raise<SpaceBottomChooseEventArgs>(2, 0);
    Settle();
    EXPECT_TRUE(Guides().IsGuiding());
    Raise<SpaceBottomChooseEventArgs>(2, 1);
    ExpectOver();
    EXPECT_EQ(Store().GetInt("UserGameData.UserSpaceStep", 0), 4);
}

}  // namespace
}  // namespace kelvario
