#include <gmock/gmock.h>

#include "pace/simulated_player.h"
#include "support/game_test.h"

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

}  // namespace
}  // namespace kelvario
