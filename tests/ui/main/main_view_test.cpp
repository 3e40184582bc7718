/*
 * Exercises the main view as a player does, by pressing, holding and tapping, and checks the money
 * label, the tabs, the battery, the gun, the icons and the hold reports. Several tests change
 * state in the middle of a press or twice within a frame, because the view must end up right even
 * when a change overtakes one still in progress. A small entry class at the end records the calls
 * that the icon column makes.
 */
#include "data/constant.h"
#include "data/remote/user_info_cache.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/ui/toggle.h"
#include "framework/setting/setting_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_events.h"
#include "game/tasks/task_events.h"
#include "support/screen_test.h"
#include "ui/main/entry_handler.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

class MainViewTest : public ScreenTest {
protected:
    static constexpr std::string_view kStudio = "0,-500";

    std::string MoneyShown() { return Game().TextOf("Money/Amount"); }
    static Toggle& Tab(std::string_view name) { return *Shown(name).GetComponent<Toggle>(); }
    static std::string BatteryPicture() { return Shown("Cell/Charge").GetComponent<Image>()->GetSprite()->Name(); }
};

TEST_F(MainViewTest, ALargeGainShowsOnlyWhenItsCoinsArrive) {
    FreezeMoneyAt(0);
    Game().Wait(1);
    // The gain alone leaves the label at 0. Only the coin animation below, given the same 500,
    // brings it up to date.
    Player().ChangeMoney(true, 500);
    Game().Wait(2);
    EXPECT_EQ(MoneyShown(), DoubleExtension::MinifyFormatTitle(0));

    AnimationExtension::GetCashAnimation(500, 1, EffectLayer::kMainView);
    Game().Wait(3);
    EXPECT_EQ(MoneyShown(), DoubleExtension::MinifyFormatTitle(500));
}

TEST_F(MainViewTest, WhatWasEarnedJustBeforeAReleaseIsNotHeldBack) {
    Game().Hold(kStudio, 1.95);
    Game().Wait(0.5);
    // Two seconds later the label must equal the balance, so nothing earned at the very end of the
    // press stays held back.
    Player().IsPause = true;
    Game().Wait(2);
    EXPECT_EQ(MoneyShown(), DoubleExtension::MinifyFormatTitle(Player().CurrentMoney()));
}

TEST_F(MainViewTest, SwitchingTabsWhileTheListLoadsLeavesTheRightList) {
    // No frame runs between the two switches, so the first list is still loading when the second
    // is asked for. Only the second, Gear, may appear.
    Tab("Tab1").SetOn(true);
    Tab("Tab2").SetOn(true);
    Game().Wait(1);
    EXPECT_EQ(Game().TextOf("UpgradeView/Title"), "Gear");
    EXPECT_EQ(CountOf("UpgradeView"), 1);
    EXPECT_TRUE(Tab("Tab2").IsOn());

    Play("tap Tab3\nwait 1\nexpect-text UpgradeView/Title Style\ntap UpgradeView/Close\nwait 0.1");
    EXPECT_FALSE(Tab("Tab3").IsOn());

    // On and off again before a frame runs: the list asked for must not turn up afterwards.
    Tab("Tab1").SetOn(true);
    Tab("Tab1").SetOn(false);
    Game().Wait(1);
    EXPECT_TRUE(UIExtension::IsInMainView());
}

TEST_F(MainViewTest, ATaskOpensTheListAtItsItem) {
    constexpr int kDesk = 6;
    Raise<TaskUpgradeOneItemEventArgs>(1, kDesk);
    // Rug being out of reach shows that the list moved to Desk and did not just open at its top.
    Play("wait 1\nexpect-target Desk/Buy\nexpect-no-target Rug/Buy");
    EXPECT_TRUE(Tab("Tab1").IsOn());
}

TEST_F(MainViewTest, TwoReloadsOfTheGoldenGunLeaveOneIcon) {
    FinishMap();
    // Both events arrive before a frame runs, so the second reload starts while the first may be
    // unfinished.
    Raise<RefreshMapProgressEvent>();
    Raise<RefreshMapProgressEvent>();
    Game().Wait(0.5);
    EXPECT_EQ(Shown("GoldenGunOffer/Button").ChildCount(), 1);
}

TEST_F(MainViewTest, TheBatteryTurnsRedWhenLowAndGreenWhenRefilledAtOnce) {
    Player().SetCurrentBatteryProgress(0.2f);
    Game().Press(kStudio);
    Game().WaitFor("a low battery", [] { return Player().CurrentBatteryProgress() < 0.05f; });
    EXPECT_EQ(BatteryPicture(), "MainView_BatteryProgress_Red");
    // The press is still held here, so the colour has to change during use, without a release.
    Player().RefillBattery();
    Game().Wait(0.1);
    EXPECT_EQ(BatteryPicture(), "MainView_BatteryProgress_Green");
}

TEST_F(MainViewTest, TheTenthTapOnTheBatteryShowsTheDebugButtonToListedUsers) {
    UserInfo user;
    user.user_id = "local_tester";
    UserInfoCache::Instance().ReloadUser(user);
    Configure([](RemoteConfig& config) { config.switchers_config.vips = {"tester"}; });
    // Nine taps show nothing and the tenth brings the button.
    Play("repeat 9 tap Cell/Charge\nexpect-no-target DebugGate/Debug\ntap Cell/Charge\nexpect-target DebugGate/Debug");

    // The entry tester matched the user local_tester, but local does not, so sharing the beginning
    // of the name is not enough. Twelve taps are more than the ten needed.
    Configure([](RemoteConfig& config) { config.switchers_config.vips = {"local"}; });
    Reboot();
    Play("repeat 12 tap Cell/Charge\nexpect-no-target DebugGate/Debug");
}

TEST_F(MainViewTest, APressCountsAsOneHoldFromASecondOnAndIsReportedFromSix) {
    // Totals, not amounts per press: 0.9 seconds adds nothing, 1.1 and 4.9 add a hold each without
    // a report, and 14 adds the third hold and the first report. A long press is still one hold.
    const struct {
        double seconds;
        int holds;
        std::size_t reports;
    } presses[] = {{0.9, 0, 0}, {1.1, 1, 0}, {4.9, 2, 0}, {14, 3, 1}};
    for (const auto& press : presses) {
        Game().Hold(kStudio, press.seconds);
        EXPECT_EQ(Player().GetHoldCount(), press.holds) << press.seconds;
        EXPECT_EQ(TrackedEvents("tap_hold").size(), press.reports) << press.seconds;
    }
}

TEST_F(MainViewTest, ALongHoldOffersTheGoldenGunOnceThereIsAStar) {
    UsePlainForms({EnumUIForm::GoldenGunPurchaseView});
    Store().SetBool(Constant::UserGameData::UserGoldenGunPopup(), false);
    // Longer than the 21 seconds that suffice below, so it is the missing star that keeps the
    // offer away.
    Game().Hold(kStudio, 22);
    EXPECT_TRUE(UIExtension::IsInMainView());

    Game().Press(kStudio);
    // The map is finished during the press. The offer is still closed after 18 seconds and open by
    // 21.
    FinishMap();
    Game().Wait(18);
    EXPECT_TRUE(UIExtension::IsInMainView());
    Game().Wait(3);
    EXPECT_TRUE(UIExtension::HasUIForm(EnumUIForm::GoldenGunPurchaseView));
}

TEST_F(MainViewTest, TheGunAimsAtTheMiddleAndChangesDuringAPress) {
    Play("press 200,-500\nwait 0.2");
    EXPECT_EQ(CountOf("Muzzle/Gun"), 0);
    // Changed while the press goes on: the golden gun must appear without a new press.
    Store().SetBool(Constant::UserGameData::UserGoldenGun(), true);
    Game().Wait(0.2);
    EXPECT_EQ(Shown("Gun/GoldenGun").LocalScale().x, 1);
    // A press left of the middle mirrors the gun, turning its horizontal scale from 1 to -1.
    Play("release\npress -200,-500\nwait 0.2");
    EXPECT_EQ(Shown("Gun/GoldenGun").LocalScale().x, -1);
    Game().Release();
    EXPECT_EQ(CountOf("Muzzle/Gun"), 0);
}

// Notes each call with a letter.
class NotingEntry final : public EntryBase {
public:
    void OnAwake() override { calls += 'a'; }
    void OnEntryStart() override { calls += 's'; }
    // Answers with what the test has set and leaves no letter, so the record does not depend on
    // how often it is asked.
    bool Check() override { return isAvailable; }
    void Init() override { calls += 'i'; }
    void OnUpdate() override {
        calls += 'u';
        Object().SetActive(isAvailable);
        SetIsOn(isAvailable);
    }

    bool isAvailable = false;
    std::string calls;
};
// Registered so that the template text below can name the component as an element.
KV_REGISTER_COMPONENT(NotingEntry);

TEST_F(MainViewTest, AnEntryIconShowsAgainEachTimeItsConditionComesToHold) {
    // Has to be in place before the column is created, which looks its templates up by name. Of
    // the two names listed there, only this one yields a child.
    ReplaceAsset("Templates/Noting.template", "<Object><NotingEntry/></Object>");
    SceneObject& column = Instantiate(
        *ObjectTemplate::FromText(R"(<Object><EntryHandler _entryTemplates="Shared/Badge Noting"/></Object>)"));
    ASSERT_EQ(column.ChildCount(), 1);
    auto& entry = *column.Child(0).GetComponent<NotingEntry>();
    for (const bool isAvailable : {false, true, true, false, false, true}) {
        entry.isAvailable = isAvailable;
        Game().RunFrame();
        EXPECT_EQ(entry.Object().IsActiveSelf(), isAvailable);
    }
    // After a and s, the first false adds nothing. The first true gives i and u, the second u, and
    // the false after it one last u that hides the icon. The next false adds nothing, and the
    // final true gives i and u again.
    EXPECT_EQ(entry.calls, "asiuuuiu");
}

}  // namespace

}  // namespace kelvario
