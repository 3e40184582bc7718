/*
 * Checks what tracked events contain and when they are sent. Most events begin with a shared block
 * of base parameters taken from the play log and the player, followed by their own; while the
 * player's data is incomplete, they wait and go out later in order. The tests call the tracking
 * functions or let the game run, then read the recorded events back by name. The last test follows
 * the play log's counters through a restart and a change of map.
 */
#include "services/analytics/behavior_tracker_util.h"

#include "engine/engine.h"
#include "engine/platform/json.h"
#include "game/user_log_data_component.h"
#include "support/rules_test.h"

namespace kelvario {
namespace {

using namespace BehaviorTrackerUtil;
using testing::ElementsAre;

// The number of base parameters. Skipping one fewer leaves the last of them, buy_piggy_bank_times,
// in front of an event's own keys.
constexpr std::size_t kBaseCount = 40;

class BehaviorTrackerUtilTest : public RulesTest {
protected:
    // So that no live event opens and adds its parameters.
    BehaviorTrackerUtilTest() { m_Options.service = LaunchOptions::kNoService; }

    static UserLogDataComponent& PlayLog() { return *GameComponentCenter::Log; }

    static std::vector<std::string> KeysOf(const Json& parameters, std::size_t skipped = 0) {
        std::vector<std::string> keys;
        for (const auto& parameter : parameters.items()) {
            keys.push_back(parameter.key());
        }
        // Skipping more keys than there are gives an empty list; without the limit, the erase
        // would run past the end.
        keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(std::min(skipped, keys.size())));
        return keys;
    }
};

TEST_F(BehaviorTrackerUtilTest, AnEventCarriesTheBaseParametersAndThenItsOwn) {
    Boot();
    PlayLog().TotalIapPrice.Add(0.99F);
    TrackReduceCoins("2_1", 30);
    const Json coins = TrackedEvents("reduce_coins").at(0);
    EXPECT_EQ(KeysOf(coins).front(), "game_time");
    EXPECT_THAT(KeysOf(coins, kBaseCount - 1), ElementsAre("buy_piggy_bank_times", "room_item", "amount"));
    EXPECT_EQ(coins.at("story_mode"), "normal");
    // The price was added as a float, which widened to double is about 0.9900000095. The event has
    // to carry a plain 0.99.
    EXPECT_EQ(coins.at("total_iap_price"), 0.99);

    TrackClaimTaskEvent(1e30, 0, 4);
    TrackClaimTaskEvent(7.9, 0, 4);
    TrackClaimFlyingGiftEvent(7.9);
    // Task rewards drop the fraction, 7.9 becoming 7, yet 1e30 passes through although it fits no
    // integer type. A flying gift keeps its 7.9.
    EXPECT_EQ(TrackedEvents("claim_task_reward").at(0).at("cash_amount"), 1e30);
    EXPECT_EQ(TrackedEvents("claim_task_reward").at(1).at("cash_amount"), 7);
    EXPECT_EQ(TrackedEvents("claim_flying_gift").at(0).at("cash_amount"), 7.9);

    TrackLoginResultEvent(false, 3, "timeout");
    // This event goes without the base parameters: its own three keys are followed by just the two
    // event ids.
    EXPECT_THAT(KeysOf(TrackedEvents("login_result").back()),
                ElementsAre("result", "time_since_launch", "reason", "event_id_life", "event_id_session"));
}

TEST_F(BehaviorTrackerUtilTest, EventsWaitWhileNoIncomeIsCountedAndKeepTheirOwnMoment) {
    Boot();
    // Stopping the income and preparing the next map leaves the player's data incomplete, which is
    // the state that holds events back.
    Player().StopCalculatingIncome();
    Player().InitNextMapUpgradeInfo(2, TypeOfMapUpgradeInfo::UpgradeMap);
    ASSERT_FALSE(Player().IsLoadAllData());
    TrackChangeName();
    TrackLowFpsEvent();
    // Time alone must not release them.
    Game().Wait(1);
    EXPECT_TRUE(TrackedEvents("change_name").empty());

    Player().StartCalculatingIncome();
    TrackChangeAvatar();
    const Json waited = TrackedEvents("change_name").at(0);
    // No keys of its own, so the base parameters are all there is.
    EXPECT_EQ(waited.size(), kBaseCount);
    // Ids follow the order of the tracking calls, and the event tracked last also comes out last.
    EXPECT_EQ(TrackedEvents("low_fps").at(0).at("event_id_life"), waited.at("event_id_life").get<int>() + 1);
    EXPECT_EQ(TrackedNames().back(), "change_avatar");
}

TEST_F(BehaviorTrackerUtilTest, ThePlayLogCountsLaunchesAndTimeAcrossRestarts) {
    Boot().Wait(61.5);
    EXPECT_EQ(TrackedEvents("sync_heartbeat").size(), 1U);
    // The launch time is stored in milliseconds, while kStartTime is in seconds.
    EXPECT_EQ(Store().GetLong("UserGameData.UserFirstLaunchTime", 0), kStartTime * 1000);
    Game().Away(30);
    // The event gives 2 for 61.5 seconds of play where GameTime gives 61 below, so the two do not
    // use the same unit.
    EXPECT_EQ(TrackedEvents("enter_background").at(0).at("game_time"), 2);

    Reboot();
    // The 30 seconds away are not counted, and the half second is dropped.
    EXPECT_EQ(PlayLog().GameTime(), 61);
    TrackChangeName();
    // Index 1 is the second launch, as the record of events spans the restart.
    const Json launch = TrackedEvents("app_launch").at(1);
    EXPECT_EQ(launch.at("launch_times_life"), 2);
    EXPECT_EQ(launch.at("game_time_launch"), 0);
    // The session's ids start over with each launch while the lifetime ids go on, so the first
    // must be larger by now.
    EXPECT_GT(launch.at("event_id_life"), launch.at("event_id_session"));
    EXPECT_EQ(TrackedEvents("app_first_launch").size(), 1U);

    UsePlainForms({EnumUIForm::MapChangedView});
    Player().ChangeToEvent(10001);
    Game().Wait(3.2);
    // An event map has a clock of its own: 3.2 seconds there count as 3, and the main clock stands
    // still.
    EXPECT_EQ(PlayLog().GameTime(), 61);
    EXPECT_EQ(PlayLog().EventGameTime(), 3);
}

}  // namespace
}  // namespace kelvario
