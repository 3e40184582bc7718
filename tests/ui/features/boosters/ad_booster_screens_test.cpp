/*
 * Plays the ad boosters through the main screen as a player would: tap an icon, watch or cancel an
 * ad on its page, close the page. Scripts drive the screens, while the checks also read the
 * booster component, the widgets, the raised events and the tracked ones. The order of steps
 * matters in many tests, because boosts run down with game time and some effects wait until a page
 * closes. Listeners are therefore set up before the step that should raise their event.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "framework/ui/ui_events.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "services/sdk/sdk_platforms.h"
#include "standins/ads/local_ads.h"
#include "support/screen_test.h"
#include "ui/features/boosters/ad_booster_income_view.h"
#include "ui/features/fans/ad_booster_reward_item.h"
#include "ui/widgets/progress_animation.h"

namespace kelvario {
namespace {

constexpr EnumAdBooster kIdle = EnumAdBooster::DoubleIdleIncome;
constexpr EnumAdBooster kTap = EnumAdBooster::DoubleTapIncome;

class AdBoosterScreensTest : public ScreenTest {
protected:
    static AdBoosterComponent& Boosters() { return *GameComponentCenter::AdBooster; }

    // Waits half a second more once the page is open, before the caller presses anything on it.
    void OpenPage(std::string_view icon) {
        Play(std::string("tap ") + std::string(icon) + "\nuntil AdBoosterIncomeView 2\nwait 0.5");
    }
    static bool IsClockRinging() { return Shown("AdBoosterIncomeView/Clock").GetComponent<Animator>()->IsEnabled(); }
    // The share of the longest boost that remains, from 0 to 1.
    static float BarShare() {
        return Shown("AdBoosterIncomeView/Remain").GetComponent<ProgressAnimation>()->GetPercentage();
    }
    static float BubbleScale(std::string_view icon) { return Shown(std::string(icon) + "/Bubble/Box").LocalScale().x; }
};

TEST_F(AdBoosterScreensTest, AnAdOnTheIdlePageStartsTheBoostAndItsIconGreetsItOnlyWhenThePageCloses) {
    // The icon offers the boost; the page over it then says what an ad adds.
    Play("expect-text IdleBooster/Caption x2 idle");
    OpenPage("IdleBooster");
    Play(
        "expect-text AdBoosterIncomeView/Ribbon Idle Boost!\nexpect-text WatchAd/Label + 10 MIN\n"
        "expect-text AdBoosterIncomeView/Max MAX 1h");
    // Without a running boost there is no remaining time to show.
    EXPECT_EQ(CountOf("Remain/Label"), 0);
    const auto greetings = Listen<AdBoosterIncomeAnimationEventArgs>();

    Play("tap AdBoosterIncomeView/WatchAd");
    WatchAdToTheEnd();
    EXPECT_TRUE(Boosters().IsOngoing(kIdle));
    EXPECT_TRUE(Game().IsOpen("AdBoosterIncomeView"));
    // The boost already runs, but the icon's greeting is held back while the page covers it.
    EXPECT_TRUE(greetings->empty());
    // One ad gives 10 minutes of at most an hour, 600 / 3600 or about 0.17. The tolerance of 0.01
    // is 36 seconds, which leaves room for the time that has passed since.
    EXPECT_NEAR(BarShare(), 600.0 / 3600, 0.01);
    // A few seconds are gone from the 10 minutes, and the label drops the part of a minute that
    // has begun, so it reads 9m.
    Play("expect-text AdBoosterIncomeView/Remain/Label 9m");
    ASSERT_EQ(TrackedEvents("claim_idle_x2_buff").size(), 1U);

    Play("tap AdBoosterIncomeView/Close\nwait 0.5\nexpect-text IdleBooster/Time/Label 9m");
    ASSERT_EQ(greetings->size(), 1U);
    EXPECT_EQ(greetings->front().type, kIdle);

    // A second ad adds on top of a running boost, and then there is nothing to greet.
    OpenPage("IdleBooster");
    Play("tap AdBoosterIncomeView/WatchAd");
    WatchAdToTheEnd();
    // Just under 10 minutes were left and 10 more came on top, so the label reads 19m.
    Play("tap AdBoosterIncomeView/Close\nwait 0.5\nexpect-text IdleBooster/Time/Label 19m");
    EXPECT_EQ(greetings->size(), 1U);
}

TEST_F(AdBoosterScreensTest, ACancelledAdGrantsNothingAndThePageStays) {
    OpenPage("TapBooster");
    // Closing the ad's sheet before its end counts as a cancel.
    Play(
        "expect-text AdBoosterIncomeView/Ribbon Tap Boost!\ntap AdBoosterIncomeView/WatchAd\nwait 0.5\n"
        "tap AdSheet/Close\nwait 1\nexpect-open AdBoosterIncomeView");
    EXPECT_FALSE(Boosters().IsOngoing(kTap));
    EXPECT_TRUE(TrackedEvents("claim_tap_x2_buff").empty());
}

TEST_F(AdBoosterScreensTest, WithTheOfflinePageComingTheBoostIsGrantedAtOnceAndCountsUpWhenThatPageCloses) {
    OpenPage("IdleBooster");
    // The hour away passes while the ad is still up. The boost is granted after it, so that hour
    // takes nothing from it.
    Play("tap AdBoosterIncomeView/WatchAd\nwait 0.5\naway 3600");
    WatchAdToTheEnd();
    Play("until OfflineView 2\nwait 0.5");
    EXPECT_TRUE(Boosters().IsOngoing(kIdle));
    // The boost is granted, but its clock stays still under the offline page, where nobody would
    // see it.
    EXPECT_FALSE(IsClockRinging());

    Play("tap OfflineView/Close\nwait 0.3");
    EXPECT_TRUE(IsClockRinging());
    // The bar is still filling from empty 0.3 seconds after the close; a second later it has
    // reached its share of about 0.17.
    EXPECT_LT(BarShare(), 0.1f);
    Game().Wait(1);
    EXPECT_NEAR(BarShare(), 600.0 / 3600, 0.01);
}

TEST_F(AdBoosterScreensTest, ABoostLongerThanTheCapShowsAsTheCapWithAFullBar) {
    // Three boosts of 10 minutes make about 30, more than the 20 minutes that the page below is
    // given as its cap.
    for (int ad = 0; ad < 3; ++ad) {
        Boosters().UseDoubleIncome(kIdle);
    }
    // A copy of the model, so the lower cap holds for this page alone and the running boost keeps
    // its full length.
    AdBoosterDoubleIncomeRemoteModel model = *AdBoosterComponent::IdleModel();
    model.maxDuration = 1200;
    UIExtension::OpenUIForm(EnumUIForm::AdBoosterIncomeView, model);
    Play(
        "until AdBoosterIncomeView 2\nwait 0.5\nexpect-text AdBoosterIncomeView/Remain/Label 20m\n"
        "expect-text AdBoosterIncomeView/Max MAX 20m");
    EXPECT_FLOAT_EQ(BarShare(), 1);
}

TEST_F(AdBoosterScreensTest, OpeningTheIdlePageTwiceBeforeTheAlpacaHasPoppedOffersItOnce) {
    UsePlainForms({EnumUIForm::AlpacaPurchaseView});
    Player().SetIsAlpacaPopup(false);
    // Counts from before the first opening, so that an offer made too early or twice would show
    // up.
    const auto opened = Listen<OpenUIFormSuccessEventArgs>();
    OpenPage("IdleBooster");
    // Closed and opened again before the main screen has been seen on top.
    UIExtension::CloseUIForm(EnumUIForm::AdBoosterIncomeView);
    UIExtension::OpenUIForm(EnumUIForm::AdBoosterIncomeView, *AdBoosterComponent::IdleModel());
    // The wait leaves time for a second offer to appear after the first.
    Play("until AdBoosterIncomeView 2\nwait 0.5\ntap AdBoosterIncomeView/Close\nwait 5");
    EXPECT_TRUE(Player().IsAlpacaUnlocked());
    const auto isOffer = [](const OpenUIFormSuccessEventArgs& open) {
        return open.UIFormAssetName.find("AlpacaPurchaseView") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(*opened, isOffer), 1);
    EXPECT_FALSE(AdBoosterIncomeView::CheckAlpacaPopup());
}

TEST_F(AdBoosterScreensTest, TheBubbleTakesTurnsAndPassesOverRunningBoosters) {
    // Makes a condition for WaitFor. The icon's name is captured as a view, so it must outlive the
    // wait, as the literals here do.
    const auto bubbleOn = [](std::string_view icon) { return [icon] { return BubbleScale(icon) > 0.5f; }; };
    Game().WaitFor("a bubble over the idle icon", bubbleOn("IdleBooster"), 50);
    // One bubble shows at a time: while the idle icon speaks, the other's is scaled to exactly 0.
    EXPECT_EQ(BubbleScale("TapBooster"), 0);
    const std::string said = Game().TextOf("IdleBooster/Bubble");
    EXPECT_TRUE(said == "It's my turn!" || said == "Invite me now!" || said == "Boost ready!") << said;
    Game().WaitFor("a bubble over the tap icon", bubbleOn("TapBooster"), 50);

    // With the tap boost running, the idle icon speaks twice in a row.
    Boosters().UseDoubleIncome(kTap);
    Game().WaitFor("the idle icon again", bubbleOn("IdleBooster"), 52);
    // The bubble must go before the next wait, or that wait would be met at once by the bubble
    // still showing.
    Game().WaitFor(
        "the bubble to go", [] { return BubbleScale("IdleBooster") == 0; }, 5);
    Game().WaitFor("the idle icon once more", bubbleOn("IdleBooster"), 52);

    Game().WaitFor(
        "the bubble to go again", [] { return BubbleScale("IdleBooster") == 0; }, 5);
    Boosters().UseDoubleIncome(kIdle);
    // With both boosts running no icon has anything to offer. The 100 seconds are twice the
    // longest wait for a first bubble above, and each second is checked.
    for (int second = 0; second < 100; ++second) {
        Game().Wait(1);
        ASSERT_EQ(BubbleScale("IdleBooster") + BubbleScale("TapBooster"), 0) << second;
    }
}

TEST_F(AdBoosterScreensTest, ABoostRunsOnAcrossAMapChangeFromItsEnd) {
    Boosters().UseDoubleIncome(kTap);
    Game().Wait(1);
    // The remaining time may only fall across the change, and by less than 10 seconds, so the
    // boost is neither renewed nor cut short.
    const std::int64_t before = Boosters().RemainingSeconds(kTap);
    MoveToNextMap();
    const std::int64_t after = Boosters().RemainingSeconds(kTap);
    EXPECT_LE(after, before);
    EXPECT_GT(after, before - 10);
    Play("wait 1.2\nexpect-text TapBooster/Time/Label 9m");
    // The new map must not leave a second icon beside the first.
    EXPECT_EQ(CountOf("IncomeBoosters/TapBooster"), 1);
}

TEST_F(AdBoosterScreensTest, TheSpinnerTurnsWhileNoClipIsReadyAndWhileTheServiceLoadsOne) {
    OpenPage("TapBooster");
    EXPECT_EQ(CountOf("WatchAd/Loading"), 0);
    Raise<ShowLoadingEventArgs>(true);
    Game().Wait(0.2);
    EXPECT_EQ(CountOf("WatchAd/Loading"), 1);
    Raise<ShowLoadingEventArgs>(false);
    Game().Wait(0.2);
    EXPECT_EQ(CountOf("WatchAd/Loading"), 0);

    // No further clip can be had once the loaded ones are used up.
    dynamic_cast<LocalAds&>(*Sdks().AdMediation).behaviour.hasFill = false;
    // The page stays open after an ad, so the same button can use up both loaded clips.
    for (int clip = 0; clip < 2; ++clip) {
        Play("tap AdBoosterIncomeView/WatchAd");
        WatchAdToTheEnd();
    }
    EXPECT_EQ(CountOf("WatchAd/Loading"), 1);
}

// The handler puts the fans' gift on the screen when it falls due; its page is tested with the gift itself.
TEST_F(AdBoosterScreensTest, TheGiftThatFallsDueIsPutOnTheScreenAndPaysOnce) {
    for (int gift = 0; gift < 5; ++gift) {
        Player().AddMixBullionTimes();
    }
    Boosters().GuideCreateGift();
    Play(
        "wait 0.5\ntap Gifts/AdBoosterRewardItem\nuntil AdBoosterRewardView 2\nwait 0.5\n"
        "expect-text AdBoosterRewardView/Title Instant Money!");
    // Tapping the gift takes it off the screen, even before the ad is watched.
    EXPECT_EQ(CountOf("Gifts/AdBoosterRewardItem"), 0);
    // Starting from no money, the check below shows that the gift paid.
    FreezeMoneyAt(0);
    Play("tap AdBoosterRewardView/WatchAd");
    WatchAdToTheEnd();
    // This page closes by itself after its ad, unlike the boost page.
    EXPECT_FALSE(Game().IsOpen("AdBoosterRewardView"));
    EXPECT_GT(Player().CurrentMoney(), 0);
    EXPECT_EQ(Boosters().bullionStageIndex, 0);
    EXPECT_EQ(TrackedEvents("claim_subs_gift").size(), 1U);
}

}  // namespace

}  // namespace kelvario
