// kelvario-pace: plays the career as the planned player would and prints what each map took.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "pace/simulated_player.h"
#include "play/driver.h"
#include "play/temporary_folder.h"

namespace kelvario {
namespace {

// A fixed Saturday noon, UTC, as in the played scenarios.
constexpr std::int64_t kStart = 1'798'286'400;
// The intro and the first hint play before the studio can be pressed.
constexpr double kIntroSeconds = 60;

// Plays the career first and the event maps after it, printing a row as each map ends. Exceptions
// are left to main.
int Run(int lastMap, int events, std::uint64_t seed, const PlayerHabits& habits) {
    // Declared before the driver so that it is destroyed after it: the data folder has to outlast
    // the game that uses it.
    TemporaryFolder folder;
    // The live events come from the embedded service, which runs on the game's clock.
    Driver driver({.dataDir = folder.Path(), .seed = seed, .now = kStart});
    driver.Until("MainView");
    driver.UntilReachable("TapArea", kIntroSeconds);

    SimulatedPlayer player(driver, habits);
    // Both callbacks add to this without counting time twice, since the player takes an event's
    // minutes off the career map that it interrupted.
    double total = 0;
    std::cout << fmt::format("{:>4} {:>9} {:>9} {:>10} {:>13}\n", "map", "minutes", "sittings", "first buy",
                             "longest wait");
    // Set before PlayThrough, which calls it while playing. A map on which no first upgrade was
    // noted shows -1 in that column.
    player.onMapFinished = [&](const MapPace& map) {
        total += map.playMinutes;
        std::cout << fmt::format("{:>4} {:>9.1f} {:>9} {:>9.0f}s {:>12.0f}s\n", map.mapId, map.playMinutes,
                                 map.sittings, map.firstUpgradeSeconds, map.longestWaitSeconds)
                  << std::flush;
    };
    // The first-buy column stays blank, as it is not measured in events. The widths 6 and 7 fill
    // the same space as 4 and 9 above, so the later columns stay in line.
    player.onEventPlayed = [&](const MapPace& map, bool finished) {
        total += map.playMinutes;
        std::cout << fmt::format("{:>6} {:>7.1f} {:>9} {:>10} {:>12.0f}s{}\n", map.mapId, map.playMinutes, map.sittings,
                                 "", map.longestWaitSeconds, finished ? "" : "  (the season ended first)")
                  << std::flush;
    };
    // Has to run before PlayEvents, which plays on from the map and sitting set up here. Event
    // maps finished on the way already count towards its goal.
    player.PlayThrough(lastMap);
    player.PlayEvents(events);
    std::cout << fmt::format("in all {:.0f} minutes of play; {} errors logged\n", total, driver.Errors().size());
    for (const std::string& error : driver.Errors()) {
        std::cout << "  " << error << '\n';
    }
    // A logged error fails the run even if all its maps were finished.
    return driver.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kelvario

int main(int argc, char** argv) {
    using namespace kelvario;
    CLI::App app{"Plays the career as a player who holds half the time and pays nothing, and prints each map's pace."};
    int lastMap = 13;
    int events = 2;
    std::uint64_t seed = 1;
    PlayerHabits habits;
    // The upper bound has to match the career's last map. Once map 13 is done the player's map
    // number becomes 14 and stays there, so a goal of 14 would play on until the limit of hours.
    app.add_option("--maps", lastMap, "The last map to finish")->check(CLI::Range(1, 13));
    app.add_option("--events", events, "The event maps to finish; 0 leaves the live events alone")
        ->check(CLI::Range(0, 4));
    app.add_option("--seed", seed, "The seed of the run");
    // The free time after a press is divided by this share, so it must not reach 0. With presses
    // of 6 seconds, 0.05 leaves 114 seconds free.
    app.add_option("--hold", habits.holdShare, "The share of the time that the screen is held")
        ->check(CLI::Range(0.05, 0.95));
    app.add_option("--sitting", habits.sittingMinutes, "Minutes of play in one sitting")->check(CLI::PositiveNumber);
    app.add_option("--break", habits.breakMinutes, "Minutes away between sittings")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    // Must follow the parsing, as events holds its default until then.
    habits.joinsEvents = events > 0;
    try {
        return Run(lastMap, events, seed, habits);
    } catch (const std::exception& error) {
        std::cerr << "kelvario-pace: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
