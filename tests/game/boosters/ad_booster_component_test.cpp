#include "game/boosters/ad_booster_component.h"

#include "data/remote/remote_config.h"
#include "engine/core/clocks.h"
#include "support/rules_test.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr EnumAdBooster kIdle = EnumAdBooster::DoubleIdleIncome;
constexpr EnumAdBooster kTap = EnumAdBooster::DoubleTapIncome;
constexpr EnumAdBooster kGift = EnumAdBooster::MixMoneyBullion;

class AdBoosterComponentTest : public RulesTest {
protected:
    void SetUp() override {
        // A login would replace the configuration.
        m_Options.service = LaunchOptions::kNoService;
        Boot();
        Configure([](GameConfig& game) {
            game.ad_booster_idle_model = {kIdle, 1000, 2500};
            game.ad_booster_mix_model = {{kGift, 5, 7, 9, 2}};
            game.ad_booster_mix_model->bullionMaxTimes = 1;
            game.ad_booster_mix_model->bullionPercentage = 1;
        });
        Boosters().Init();
        m_PlainIncome = Player().CurrentIdleMoney();
    }

    static AdBoosterComponent& Boosters() { return *GameComponentCenter::AdBooster; }
    static double Remaining(EnumAdBooster type) { return static_cast<double>(Boosters().RemainingSeconds(type)); }
    bool IsDoubled() const { return Player().CurrentIdleMoney() == 2 * m_PlainIncome; }

    double m_PlainIncome = 0;
};

TEST_F(AdBoosterComponentTest, ADoublingAddsUpToItsCapAndEnds) {
    Boosters().UseDoubleIncome(kIdle);
    EXPECT_TRUE(IsDoubled());
    EXPECT_EQ(Remaining(kIdle), 1001);
    EXPECT_EQ(Boosters().GetDoubleIdleDuration(), 17);
    EXPECT_EQ(Boosters().GetDoubleTapDuration(), 0);
    Boosters().UseDoubleIncome(kIdle);
    Boosters().UseDoubleIncome(kIdle);
    Game().Wait(3.5);
    EXPECT_EQ(Remaining(kIdle), 2497);

    Boosters().ClearAds();
    EXPECT_FALSE(IsDoubled());
    EXPECT_FALSE(Boosters().IsOngoing(kIdle));
}

TEST_F(AdBoosterComponentTest, ADoublingRunsDownWhileTheGameIsClosed) {
    Boosters().UseDoubleIncome(kIdle);
    for (const auto& [absence, remaining] : {std::pair{20, 981}, std::pair{600, 381}}) {
        Reboot(absence);
        EXPECT_NEAR(Remaining(kIdle), remaining, 3);
        EXPECT_TRUE(IsDoubled());
    }
    Reboot(100'000);
    Game().Wait(2);
    EXPECT_FALSE(Boosters().IsOngoing(kIdle));
    EXPECT_FALSE(IsDoubled());
}

TEST_F(AdBoosterComponentTest, ANewMapNeitherLengthensNorRevivesADoubling) {
    const auto stampLongAgo = [] {
        Store().SetDouble("UserGameData.UserBackgroundTimeStamp",
                          static_cast<double>(TimeUtils::GetCurrentUTSeconds() - 900));
    };
    Boosters().UseDoubleIncome(kIdle);
    Player().SaveAdBoosterIncomeData(EnumAdBooster::DoubleTapIncome, -100);
    stampLongAgo();
    ASSERT_EQ(Player().GetActualOfflineTime(), 900);
    GoToNextMap();
    EXPECT_NEAR(Remaining(kIdle), 1001, 1);
    EXPECT_FALSE(Boosters().IsOngoing(EnumAdBooster::DoubleTapIncome));
}

// The countdown on the screen stands still while the game is away; the saved end does not. Back in the game the
// countdown takes the pause in once: the whole of a short one, and of a long one what the offline earnings do not
// count down themselves, as they do only up to their cap. What it then shows is what the next map or start takes up.
TEST_F(AdBoosterComponentTest, APauseCountsOnceAndTheNextMapOrStartKeepsWhatTheCountdownShows) {
    struct Case {
        EnumAdBooster type;
        std::int64_t away;
        std::int64_t offlineCap;
        bool restarts;
    };
    const Case cases[] = {
        {kIdle, 60, 7200, false},  {kIdle, 60, 7200, true},  {kIdle, 120, 7200, true}, {kTap, 120, 7200, false},
        {kIdle, 600, 7200, false}, {kIdle, 600, 7200, true}, {kIdle, 600, 300, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << ToString(test.type) << " away " << test.away << " s, earning up to "
                                        << test.offlineCap << " s, then " << (test.restarts ? "a restart" : "a map"));
        Configure([&](GameConfig& game) { game.offline_max_time = test.offlineCap; });
        Boosters().ClearAds();
        Boosters().UseDoubleIncome(test.type);
        const double started = Remaining(test.type);
        const double leaving = WallSeconds();
        Game().Away(static_cast<double>(test.away));
        Game().Wait(1);
        const double shown = Remaining(test.type);
        EXPECT_NEAR(shown, started - (WallSeconds() - leaving), 1);

        const double changing = WallSeconds();
        if (test.restarts) {
            Reboot();
        } else {
            GoToNextMap();
        }
        EXPECT_NEAR(Remaining(test.type), shown - (WallSeconds() - changing), 1);
    }
}

// A clock set back makes no absence, as it makes no offline earnings: the countdowns go on from what they showed
// when the game left, and the next map or start goes on from there too. Only a clock that goes forward takes time
// off. Set back while the game runs, with nothing to tell how far, a countdown still shows no more than its most.
TEST_F(AdBoosterComponentTest, AClockSetBackLengthensNoCountdown) {
    enum class When { Paused, Closed, Playing };
    struct Case {
        std::int64_t clockMoves;
        When when;
        double shows;  // before the seconds that the game ran
    };
    constexpr double kFirstAd = 3601;
    constexpr double kMost = 21600;
    const Case cases[] = {
        {-600, When::Paused, kFirstAd},  {-40'000, When::Paused, kFirstAd}, {600, When::Paused, kFirstAd - 600},
        {-600, When::Closed, kFirstAd},  {-40'000, When::Closed, kFirstAd}, {600, When::Closed, kFirstAd - 600},
        {-40'000, When::Playing, kMost},
    };
    Configure([](GameConfig& game) {
        game.ad_booster_idle_model = {kIdle, 3600, 21600};
        game.ad_booster_tap_model = {kTap, 3600, 21600};
        game.offline_max_time = 7200;
    });
    constexpr std::string_view kWhen[] = {"during a pause", "while closed", "while playing, then a map"};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "the clock moved " << test.clockMoves << " s "
                                        << kWhen[static_cast<int>(test.when)]);
        Boosters().ClearAds();
        Boosters().UseDoubleIncome(kIdle);
        Boosters().UseDoubleIncome(kTap);
        const double before = WallSeconds();
        switch (test.when) {
            case When::Paused:
                Game().Away(static_cast<double>(test.clockMoves));
                Game().Wait(1);
                break;
            case When::Closed:
                Reboot(static_cast<double>(test.clockMoves));
                break;
            case When::Playing:
                WallClock::Advance(static_cast<double>(test.clockMoves));
                GoToNextMap();
                break;
        }
        const double played = WallSeconds() - before - static_cast<double>(test.clockMoves);
        const double shown = Remaining(kIdle);
        EXPECT_NEAR(shown, test.shows - played, 1);
        EXPECT_NEAR(Remaining(kTap), shown, 1);

        const double changing = WallSeconds();
        if (test.when == When::Paused) {
            GoToNextMap();
        } else {
            Reboot();
        }
        EXPECT_NEAR(Remaining(kIdle), shown - (WallSeconds() - changing), 1);
        EXPECT_NEAR(Remaining(kTap), shown - (WallSeconds() - changing), 1);
    }
}

TEST_F(AdBoosterComponentTest, WithoutItsModelABoosterIsOff) {
    Boosters().UseDoubleIncome(kIdle);
    Configure([](GameConfig& game) {
        game.ad_booster_idle_model.reset();
        game.ad_booster_mix_model.reset();
    });
    Reboot();
    EXPECT_FALSE(IsDoubled());
    Boosters().UseDoubleIncome(kIdle);
    Boosters().CancelReward(kGift);
    Boosters().GuideCreateGift();
    EXPECT_FALSE(IsDoubled());
    EXPECT_TRUE(Boosters().AdBoosterTimer().empty());
}

TEST_F(AdBoosterComponentTest, GiftsComeAtTheirIntervalsUpToTheDailyLimits) {
    const auto changes = Listen<AdBoosterStateChangedEventArgs>();
    Game().Wait(5.5);
    ASSERT_EQ(changes->size(), 1U);
    EXPECT_FALSE(changes->back().IsTimerOngoing);
    EXPECT_FALSE(changes->back().IsMixCash);

    Boosters().CancelReward(kGift);
    EXPECT_EQ(Remaining(kGift), 7);
    Boosters().GuideCreateGift();
    EXPECT_FALSE(Boosters().IsOngoing(kGift));

    const double bullion = Player().CurrentBullion();
    Boosters().ClaimReward(kGift, false, 6);
    EXPECT_EQ(Player().CurrentBullion(), bullion + 6);
    EXPECT_EQ(Remaining(kGift), 9);
    Game().Wait(9.5);
    EXPECT_TRUE(changes->back().IsMixCash);  // The day's one bullion gift is taken.

    const double money = Player().CurrentMoney();
    Boosters().ClaimReward(kGift, true, 50);
    EXPECT_EQ(Player().CurrentMoney(), money + 50);
    EXPECT_FALSE(Boosters().IsOngoing(kGift));
    Reboot(TimeUtils::DayInSeconds);
    EXPECT_TRUE(Boosters().IsOngoing(kGift));
}

}  // namespace
}  // namespace kelvario
