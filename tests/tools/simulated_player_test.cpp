#include <gmock/gmock.h>

#include "data/constant.h"
#include "game/tasks/reward_task_component.h"
#include "pace/simulated_player.h"
#include "support/game_test.h"
#include "support/screen_test.h"

namespace kelvario {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using SimulatedPlayerTest = GameTest;

// The pace that content.md asks of the first maps, played by taps from the intro on.
TEST_F(SimulatedPlayerTest, TheFirstMapsKeepTheirPace) {
    m_Options.service = LaunchOptions::kNoService;
    Launch().Until("MainView");
    Game().UntilReachable("TapArea");

    const std::vector<MapPace> maps = SimulatedPlayer(Game()).PlayThrough(2);

    ASSERT_EQ(maps.size(), 2U);
    EXPECT_THAT(maps[0].firstUpgradeSeconds, AllOf(Ge(0), Le(10)));
    EXPECT_THAT(maps[0].playMinutes, AllOf(Ge(8), Le(15)));
    EXPECT_THAT(maps[1].playMinutes, AllOf(Ge(15), Le(30)));
    for (const MapPace& map : maps) {
        EXPECT_LE(map.longestWaitSeconds, 120) << "map " << map.mapId;
    }
}

// A balance that cannot be finished ends in an error that names the map, not in a run without end.
TEST_F(SimulatedPlayerTest, AMapThatCannotBeFinishedEndsTheRun) {
    m_Options.service = LaunchOptions::kNoService;
    Boot();
    Game().UntilReachable("TapArea");
    // Too little time to finish the first map.
    SimulatedPlayer player(Game(), {.limitHours = 0.05});

    EXPECT_THAT([&] { player.PlayThrough(1); },
                testing::ThrowsMessage<PlayError>(testing::HasSubstr("map 1 is still not finished")));
}

using SimulatedPlayerChestTest = ScreenTest;

// Once the cards are unlocked the task button opens the screen with the task chest. The player claims there what is
// finished, opens the chest when it is full, and leaves the screen closed behind it.
TEST_F(SimulatedPlayerChestTest, ClaimsTasksAndOpensTheChestOnTheChestScreen) {
    MoveToNextMap();
    ASSERT_TRUE(Player().IsCollectionUnlocked());
    RewardTaskComponent& tasks = *GameComponentCenter::Task;
    while (!tasks.CanGetBox()) {
        tasks.AddScore(1);
    }
    // About a minute of play: its presses and the donations that it catches finish tasks of the map, and it looks at
    // the tasks a few times.
    SimulatedPlayer player(Game(), {.limitHours = 0.02});

    EXPECT_THROW(player.PlayThrough(2), PlayError);

    EXPECT_THAT(TrackedEvents("claim_task_reward"), testing::Not(testing::IsEmpty()));
    // Each chest opened moves on to the next.
    EXPECT_GT(Store().GetInt(Constant::UserGameData::UserCurrentStage(), 1), 1);
    EXPECT_THAT(SceneQuery::OpenForms(), testing::ElementsAre("MainView"));
}

}  // namespace
}  // namespace kelvario
