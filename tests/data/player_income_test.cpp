/*
 * Checks what a player earns over time: in a second of play, while holding the screen, during an
 * absence and with boosts running. Time is moved by the test through Wait(), Away() and
 * StartAgain(), and the income is compared with a product of seconds, rate and factors. Waiting is
 * play, being away is an absence, and a restart also reloads what was saved, so the choice between
 * them decides which code is tested. SetUp() fixes the offline limit and share that the products
 * rely on.
 */
#include "data/modules/data_tools.h"
#include "data/player_test.h"
#include "data/reward_utility.h"
#include "engine/core/clocks.h"
#include "engine/engine.h"
#include "engine/platform/json.h"
#include "game/boosters/ad_booster_component.h"
#include "util/time/count_down_timer.h"

namespace kelvario {
namespace {

using testing::HasSubstr;

// What a new player earns in a second, and the share of it that an absence earns.
constexpr double kIdle = 5;
// Holding the screen adds this much a second to the idle income.
constexpr double kTapPart = 10;
constexpr double kOfflineShare = 0.5;
// Serves as the tolerance wherever an amount depends on elapsed time and cannot be compared
// exactly.
constexpr double kCent = 0.01;

class PlayerIncomeTest : public PlayerTest {
protected:
    void SetUp() override {
        Start();
        Configure([](GameConfig& game) {
            game.offline_max_time = 7200;
            game.offline_reward_percent = kOfflineShare;
        });
    }

    static void Run(EnumTools tool, int seconds) { Player().UseTimeTool(static_cast<int>(tool), seconds); }
    static double SecondsLeft(EnumTools tool) {
        // The timer is looked up just for a tool in use, since at() throws for a missing key.
        return Player().IsToolInUse(tool)
                   ? static_cast<double>(Player().ToolsTimer().at(static_cast<int>(tool))->RemainTime)
                   : 0;
    }
};

TEST_F(PlayerIncomeTest, EachBoostRaisesItsOwnPart) {
    // The gun, the coffee and the double tap together multiply the tap part by 12 and leave the
    // idle part alone: 5 + 12 * 10 = 125.
    Store().SetBool("UserGameData.UserGoldenGun", true);
    Run(EnumTools::Coffee, 60);
    Player().UseDoubleTapTime(true);
    EXPECT_EQ(Player().CurrentIdleMoney(), kIdle);
    EXPECT_EQ(Player().CurrentTapMoney(), kIdle + 12 * kTapPart);
    // These three act on the idle part: pizza triples it, and the other two double it, which makes
    // 3 * 2 * 2 = 12. Tap money contains the idle part, so it rises to 12 * 15 = 180.
    Player().SetIsUsingAlpaca(true);
    Run(EnumTools::Pizza, 60);
    Player().UseDoubleIdleTime(true);
    EXPECT_EQ(Player().CurrentIdleMoneyCache(), 12 * kIdle);
    EXPECT_EQ(Player().CurrentTapMoney(), 12 * (kIdle + kTapPart));
}

TEST_F(PlayerIncomeTest, MoneyComesOnceASecondOrAtAPress) {
    const auto credits = Listen<UserMoneyChangedEventArgs>();
    // Three full seconds are credited and 0.3 seconds remain open. The refresh below pays them out
    // with at most another 0.1, which stays under half a second's income.
    Game().Wait(3.3);
    ASSERT_EQ(credits->size(), 3U);
    EXPECT_NEAR(credits->back().ChangeCount, kIdle, kCent);
    Player().RefreshMoneyImmediately();
    Game().Wait(0.1);
    ASSERT_EQ(credits->size(), 4U);
    EXPECT_LT(credits->back().ChangeCount, kIdle / 2);

    // A pause stops the money, but fans keep growing.
    Player().IsPause = true;
    const double fans = Player().CurrentFansCount();
    Game().Wait(2);
    EXPECT_EQ(credits->size(), 4U);
    EXPECT_NEAR(Player().CurrentFansCount(), fans + 2 * Player().CurrentFansAdditionCache(), kCent);
}

TEST_F(PlayerIncomeTest, HoldingReportsEachSecondAndDrainsTheBattery) {
    const auto holds = Listen<HoldScreenEventArgs>();
    Player().ChangeIdleMoneyCache(true);
    Game().Wait(2.5);
    Player().ChangeIdleMoneyCache(false);
    Game().Wait(0.9);
    // Holding for 2.5 seconds gives two reports of a full second and a last one for the remaining
    // half, marked as the end.
    ASSERT_EQ(holds->size(), 3U);
    EXPECT_EQ(std::pair((*holds)[1].HoldTime, (*holds)[1].IsEnd), std::pair(1.0F, false));
    EXPECT_NEAR(holds->back().HoldTime, 0.5, 0.03);
    EXPECT_TRUE(holds->back().IsEnd);
    EXPECT_LT(Player().CurrentBatteryProgress(), 0.9) << "recharging begins a second after the release";
    Game().Wait(3);
    EXPECT_EQ(Player().CurrentBatteryProgress(), 1);

    Player().ChangeIdleMoneyCache(true);
    Game().WaitFor("an empty battery", [] { return Player().GetUseOutOfBatteryCount() == 1; });
    // The screen is still held. For about a second after the battery ran out just the idle income
    // flows, and then the tap part returns by itself.
    Game().Wait(0.9);
    EXPECT_EQ(Player().CurrentIdleMoneyCache(), kIdle);
    Game().Wait(0.2);
    EXPECT_EQ(Player().CurrentIdleMoneyCache(), kIdle + kTapPart);

    // With the drink, the battery stays full through 30 seconds of holding, so the event count
    // stays at the one from before.
    Run(EnumTools::EnergyDrink, 60);
    Game().Wait(30);
    EXPECT_EQ(Player().CurrentBatteryProgress(), 1);
    EXPECT_EQ(TrackedEvents("out_of_energy").size(), 1U);
}

TEST_F(PlayerIncomeTest, AbsencesAddUpUntilTheyAreClaimed) {
    // An absence of 179 seconds is too short to count. The next two do count and add up to 200 +
    // 300 = 500, worth 500 * 5 * 0.5 = 1250.
    Game().Away(179);
    EXPECT_EQ(Player().GetTotalOfflineTime(), 0);
    Game().Away(200);
    Game().Until("OfflineView");
    Game().Away(300);
    EXPECT_EQ(Player().GetTotalOfflineTime(), 500);
    EXPECT_NEAR(Player().GetOfflineRewardCount(), 500 * kIdle * kOfflineShare, kCent);

    StartAgain();
    EXPECT_EQ(Player().GetTotalOfflineTime(), 500) << "an absence is paid once";
    const double money = Player().CurrentMoney();
    Player().ClaimOfflineReward(Player().GetOfflineRewardCount());
    EXPECT_NEAR(Player().CurrentMoney(), money + 500 * kIdle * kOfflineShare, kCent);
    EXPECT_FALSE(Player().CheckOfflineReward());

    // Five hours are 18000 seconds, of which the limit set in SetUp() lets 7200 count.
    Game().Away(5 * 3600);
    EXPECT_NEAR(Player().GetOfflineRewardCount(), 7200 * kIdle * kOfflineShare, kCent);
}

TEST_F(PlayerIncomeTest, PlayingTimeNeverCountsAsAbsence) {
    // A short absence, a focus lost and regained, and a focus lost for good: each could leave
    // behind a time stamp from which the play that follows would look like an absence.
    const std::function<void()> interruptions[] = {
        [this] { Game().Away(10); },
        [] {
            Engine::SetFocus(false);
            Engine::SetFocus(true);
        },
        [] { Engine::SetFocus(false); },
    };
    for (const auto& interrupt : interruptions) {
        interrupt();
        // An absence of this length would be counted, so a wrong starting point would show up as
        // offline time after the restart.
        Game().Wait(250);
        Store().Save();
        Game().KillAndRestart();
        RunToMainView();
        EXPECT_EQ(Player().GetTotalOfflineTime(), 0);
    }
}

TEST_F(PlayerIncomeTest, BoostsRunDownDuringAnAbsence) {
    Run(EnumTools::Pizza, 30);
    GameComponentCenter::AdBooster->UseDoubleIncome(EnumAdBooster::DoubleIdleIncome);
    // Read straight after the start, this is the full length of the boost, so the sum below does
    // not depend on the configured value.
    const auto doubled =
        static_cast<double>(GameComponentCenter::AdBooster->RemainingSeconds(EnumAdBooster::DoubleIdleIncome));
    Run(EnumTools::Coffee, 1500);
    Game().Away(1000);
    // Pizza and the doubling overlap for 30 seconds at 3 * 2 = 6, then the doubling runs alone at
    // 2, and the rest counts once. Coffee has no share in this, because it raises the tap part.
    const double weightedSeconds = 30 * 6 + (doubled - 30) * 2 + (1000 - doubled);
    EXPECT_NEAR(Player().GetOfflineRewardCount(), weightedSeconds * kIdle * kOfflineShare, kCent);
    EXPECT_EQ(Player().CurrentIdleMoneyCache(), kIdle);
    EXPECT_EQ(Saved("UserInUseTool3"), "(none)");
    EXPECT_EQ(Saved("UserInUseTool2"), "500");
}

TEST_F(PlayerIncomeTest, AToolLosesTheWholeTimeThatTheGameWasClosed) {
    struct Case {
        int seconds;
        double closedFor;
        double left;
    };
    // The limit of 7200 seconds for offline income does not apply here: all 10000 are taken off.
    // In the last case the clock has gone back by 5000 seconds, and the tool keeps its 300 without
    // gaining time.
    for (const Case& each : {Case{12000, 10000, 2000}, Case{9000, 10000, 0}, Case{300, 100, 200}, Case{50, 100, 0},
                             Case{300, -5000, 300}}) {
        SCOPED_TRACE(each.closedFor);
        // Ends the tool of the round before, whose remaining time would otherwise be added to the
        // new one.
        Player().ClearTools();
        Run(EnumTools::Pizza, each.seconds);
        StartAgain(each.closedFor);
        EXPECT_NEAR(SecondsLeft(EnumTools::Pizza), each.left, 2);
        StartAgain();
        EXPECT_NEAR(SecondsLeft(EnumTools::Pizza), each.left, 3) << "and one that has ended stays ended";
    }
}

TEST_F(PlayerIncomeTest, ToolsExtendEndAndPay) {
    const auto states = Listen<ToolStateChangedEventArgs>();
    const auto extensions = Listen<PlayToolAddTimeAnimEventArgs>();
    Run(EnumTools::Coffee, 0);
    EXPECT_FALSE(Player().IsToolInUse(EnumTools::Coffee));
    Run(EnumTools::Coffee, 1);
    Run(EnumTools::Coffee, 60);
    // The second call extends the running coffee to 61 seconds, which count as 2 minutes.
    EXPECT_EQ(Player().GetCoffeeDuration(), 2);
    EXPECT_EQ(extensions->size(), 1U);
    // This outlasts the 61 seconds. Starting and ending are the two state changes; the extension
    // is announced by its own event.
    Game().Wait(62);
    ASSERT_EQ(states->size(), 2U);
    EXPECT_FALSE(states->back().IsActive);

    // Tool 5 pays an hour of idle income at once, 3600 * 5.
    EXPECT_EQ(Player().UseTool(*DataOf<DataTools>().GetToolDataById(5)), 3600 * kIdle);
    Player().UseTool(*DataOf<DataTools>().GetToolDataById(3));
    const double left = SecondsLeft(EnumTools::Pizza);
    // There is no Save() before this, so UseTool() itself has to store the running time.
    Game().KillAndRestart();
    RunToMainView();
    EXPECT_NEAR(SecondsLeft(EnumTools::Pizza), left, 1) << "what was paid for survives a crash";
}

TEST_F(PlayerIncomeTest, RewardsOnlyEverGive) {
    // The first number is the reward and the second the amount. Amounts of zero or less must
    // change nothing, so bullion stays at 50 despite the -20, coins stay at 3 despite the -1, and
    // no pizza starts.
    const std::pair<int, int> rewards[] = {{9, 50},  {16, 3}, {2, 3},  {7, 1}, {9, -20},
                                           {16, -1}, {3, 0},  {99, 1}, {13, 1}};
    RewardUtility::GetRewards(rewards);
    EXPECT_EQ(Saved("UserCurrentBullion"), "50");
    EXPECT_EQ(Saved("UserCoin"), "3");
    EXPECT_EQ(Saved("UserHasNewCoin"), "1");
    EXPECT_EQ(SecondsLeft(EnumTools::Coffee), 3 * Player().GetToolUseTime(*DataOf<DataTools>().GetToolDataById(2)));
    EXPECT_FALSE(Player().IsToolInUse(EnumTools::Pizza));
    EXPECT_EQ(Player().GetBoxCount(), 0);
    EXPECT_THAT(TakeErrors(), HasSubstr("cannot find event activity!"));
}

}  // namespace
}  // namespace kelvario
