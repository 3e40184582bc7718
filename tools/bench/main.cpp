/*
 * Command line of the benchmark: it reads the options, picks the full or the quick plan, measures
 * the bare window and then the game, and prints the comparison as a table or as JSON. Figures
 * reach standard output only once everything has been measured, so a failed run prints just its
 * error, on standard error.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>

#include "bench/bare_window.h"
#include "bench/game_session.h"
#include "bench/report.h"
#include "engine/platform/memory_pools.h"
#include "play/career.h"

namespace kelvario::Bench {
namespace {

// The game's own window size.
constexpr WindowSize kSize{540, 960};

// Long enough for figures that hold from run to run.
constexpr Plan kFullPlan{.size = kSize,
                         .repeats = 7,
                         .bareFrames = 300,
                         .heldFrames = 300,
                         .idleFrames = 6000,
                         .listFrames = 150,
                         .listRounds = 4};
// Just enough to see that every measurement runs.
constexpr Plan kQuickPlan{
    .size = kSize, .repeats = 1, .bareFrames = 5, .heldFrames = 5, .idleFrames = 30, .listFrames = 10, .listRounds = 1};

}  // namespace
}  // namespace kelvario::Bench

int main(int argc, char** argv) {
    using namespace kelvario::Bench;
    // As the game's own process does, for the bare window too.
    kelvario::LimitMemoryPools();
    bool asJson = false;
    bool isQuick = false;
    int map = 1;
    CLI::App app("Measures what Kelvario costs against a bare window of the same size, in one run.");
    app.set_version_flag("--version", "Kelvario " KELVARIO_VERSION);
    app.add_flag("--json", asJson, "Prints one JSON object of the figures");
    app.add_flag("--quick", isQuick, "Runs each measurement only briefly: the figures show that it works, no more");
    app.add_option("--map", map, "Measures the fully upgraded studio of this career map")
        ->check(CLI::Range(1, kelvario::Career::kLastMap))
        ->default_val(1);
    // Returns from main by itself for --help, --version and bad arguments, so nothing is measured
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        Plan plan = isQuick ? kQuickPlan : kFullPlan;
        plan.map = map;
        // The bare window has to come first: the process's peak of memory never falls again, so
        // after the game it would include the game's own.
        const BareFigures bare = MeasureBareWindow(plan.size, plan.bareFrames);
        const GameFigures game = MeasureGame(plan);
        const auto figures = Compare(bare, game);
        fmt::print("{}\n", asJson ? ToJson(figures) : ToTable(bare, game, figures));
    } catch (const std::exception& error) {
        fmt::print(stderr, "kelvario-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    // Success means that the measurements ran. A missed budget is marked in the table and does not
    // change the exit status.
    return EXIT_SUCCESS;
}
