/*
 * Checks the fans' gift, which pays cash or bullion for a watched ad. The first tests call the two
 * static rules directly, with the random draw passed in: how much bullion a gift holds and whether
 * it is cash. The screen tests then open the gift page, watch, cancel or decline, and compare the
 * player's balance, the decline stage and the time until the next gift.
 */
#include "engine/scene/object_template.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_events.h"
#include "services/ads/ads_show_component.h"
#include "support/screen_test.h"
#include "ui/features/fans/ad_booster_reward_item.h"
#include "ui/features/fans/ad_booster_reward_view.h"

namespace kelvario {
namespace {

constexpr EnumAdBooster kGift = EnumAdBooster::MixMoneyBullion;

// Answers the lower bound, or the upper one, so that a test sees which range was drawn from.
int Low(int lo, int /*hi*/) {
    return lo;
}

TEST(FansGiftAmountTest, EachDeclineMovesTheBullionUpOneRangeAndABadRangeKeepsTheCount) {
    AdBoosterMixRewardRemoteModel model;
    model.bullionCount = 6;
    struct Case {
        std::vector<std::string> ranges;
        int stage;
        int expected;
    };
    // The stage picks the range and stops at the last one: stage 1 draws from "8_9" and gives 8,
    // while stages 3 and 9 both stay with "10_11" and give 10. A range that is not two whole
    // numbers joined by one underscore falls back to bullionCount, 6, and so does an empty list.
    const std::vector<Case> cases{
        {{"6_7", "8_9", "10_11"}, 0, 6},
        {{"6_7", "8_9", "10_11"}, 1, 8},
        {{"6_7", "8_9", "10_11"}, 3, 10},
        {{"6_7", "8_9", "10_11"}, 9, 10},
        {{"12"}, 0, 6},
        {{"a_9"}, 0, 6},
        {{"7_b"}, 0, 6},
        {{"1_2_3"}, 0, 6},
        {{}, 2, 6},
    };
    for (const Case& gift : cases) {
        model.bullionRange = gift.ranges;
        EXPECT_EQ(AdBoosterRewardView::BullionAmount(model, gift.stage, Low), gift.expected)
            << testing::PrintToString(gift.ranges) << " at stage " << gift.stage;
    }
    // Answering with the upper bound gives 11, so the upper end of the range is passed to the draw
    // as it stands.
    model.bullionRange = {"10_11"};
    EXPECT_EQ(AdBoosterRewardView::BullionAmount(model, 0, [](int, int hi) { return hi; }), 11);
}

TEST(FansGiftAmountTest, TheDailyBullionLimitMakesEveryGiftCash) {
    AdBoosterMixRewardRemoteModel model;
    model.bullionMaxTimes = 5;
    // The arguments after the model are the bullion gifts already taken, the roll and the bullion
    // chance. A roll up to 0.2 gives bullion and 0.21 gives cash. At 5 of 5 gifts even a roll of
    // 0, which would otherwise give bullion, turns into cash.
    EXPECT_FALSE(AdBoosterRewardItem::IsCashGift(model, 0, 0.1, 0.2F));
    EXPECT_FALSE(AdBoosterRewardItem::IsCashGift(model, 4, 0.2, 0.2F));
    EXPECT_TRUE(AdBoosterRewardItem::IsCashGift(model, 4, 0.21, 0.2F));
    EXPECT_TRUE(AdBoosterRewardItem::IsCashGift(model, 5, 0, 0.2F));
}

class FansGiftScreensTest : public ScreenTest {
protected:
    static AdBoosterComponent& Boosters() { return *GameComponentCenter::AdBooster; }
    static AdBoosterMixRewardRemoteModel Model() { return AdBoosterComponent::MixModel().value(); }

    // As when the gift falls due: its timer has run out.
    void OpenGift(bool isCash) {
        Boosters().GuideCreateGift();
        Game().Wait(0.1);
        UIExtension::OpenUIForm(EnumUIForm::AdBoosterRewardView, FansGift{Model(), isCash});
        Play("until AdBoosterRewardView 1\nwait 0.5");
    }
};

TEST_F(FansGiftScreensTest, AWatchedAdPaysTheBullionOfTheRangeAndStartsTheRangesAgain) {
    // Stage 2 selects the third range, so the amount shown must be 10 or 11. The claim sets the
    // stage back to 0.
    Boosters().bullionStageIndex = 2;
    const double bullion = Player().CurrentBullion();
    const int bullionGifts = Player().GetMixBullionTimes();
    OpenGift(false);
    Play("expect-text AdBoosterRewardView/Title Bullion!");
    const int shown = std::stoi(Game().TextOf("Amount/Count"));
    EXPECT_TRUE(shown == 10 || shown == 11) << shown;

    Play("tap AdBoosterRewardView/WatchAd");
    WatchAdToTheEnd();
    EXPECT_FALSE(Game().IsOpen("AdBoosterRewardView"));
    EXPECT_EQ(Player().CurrentBullion(), bullion + shown);
    EXPECT_EQ(Player().GetMixBullionTimes(), bullionGifts + 1);
    EXPECT_EQ(Boosters().bullionStageIndex, 0);
    // The ad took a few seconds after the claim.
    EXPECT_NEAR(Boosters().RemainingSeconds(kGift), Model().claimInterval, 5);
    EXPECT_EQ(TrackedEvents("claim_subs_gift").at(0)["gold_amount"], shown);
}

TEST_F(FansGiftScreensTest, ACancelledAdKeepsThePageAndClosingItDeclinesTheGift) {
    FreezeMoneyAt(0);
    OpenGift(true);
    Play("expect-text AdBoosterRewardView/Title Instant Money!");
    // Closing the ad early pays nothing and leaves the stage alone. The gift counts as declined
    // once its own page is closed, which raises the stage to 1 and starts the cancel interval.
    Play("tap AdBoosterRewardView/WatchAd\nwait 0.5\ntap AdSheet/Close\nwait 1\nexpect-open AdBoosterRewardView");
    EXPECT_EQ(Player().CurrentMoney(), 0);
    EXPECT_EQ(Boosters().bullionStageIndex, 0);

    Play("tap AdBoosterRewardView/Close\nwait 0.5\nexpect-closed AdBoosterRewardView");
    EXPECT_EQ(Boosters().bullionStageIndex, 1);
    EXPECT_NEAR(Boosters().RemainingSeconds(kGift), Model().cancelInterval, 1);
    EXPECT_EQ(TrackedEvents("click_subs_gift_page").back()["action"], "close");
    EXPECT_EQ(Player().CurrentMoney(), 0);
}

TEST_F(FansGiftScreensTest, TheIconOpensACashGiftOnceTheDaysBullionGiftsAreUsedUp) {
    // Uses up the day's bullion gifts, after which the choice no longer depends on the roll. Three
    // gifts in a row are opened below because a single cash gift could also come from chance.
    while (static_cast<float>(Player().GetMixBullionTimes()) < Model().bullionMaxTimes) {
        Player().AddMixBullionTimes();
    }
    const auto icon = ObjectTemplate::FromText(R"(<Piece from="Features/Fans/AdBoosterRewardItem"/>)");
    for (int gift = 0; gift < 3; ++gift) {
        Instantiate(*icon, &Shown("RightColumn/Gifts")).GetComponent<AdBoosterRewardItem>()->Init();
        Play("wait 0.5\ntap AdBoosterRewardItem\nuntil AdBoosterRewardView 1\nwait 0.3");
        EXPECT_EQ(CountOf("AdBoosterRewardItem"), 0);
        Play("expect-text AdBoosterRewardView/Title Instant Money!\ntap AdBoosterRewardView/Close\nwait 0.5");
    }
    EXPECT_EQ(TrackedEvents("show_subs_gift_icon").size(), 3U);
}

TEST_F(FansGiftScreensTest, TheSpinnerStaysWhileTheAdServiceIsLoading) {
    OpenGift(true);
    // With an ad ready the page starts without the spinner, so the one that appears later comes
    // from the loading event.
    ASSERT_TRUE(GameComponentCenter::AdsShow->IsAdReady());
    EXPECT_EQ(CountOf("Loading/Spinner"), 0);
    Raise<ShowLoadingEventArgs>(true);
    Game().Wait(0.5);
    EXPECT_EQ(CountOf("Loading/Spinner"), 1);
    Raise<ShowLoadingEventArgs>(false);
    Game().Wait(0.1);
    EXPECT_EQ(CountOf("Loading/Spinner"), 0);
}

}  // namespace
}  // namespace kelvario
