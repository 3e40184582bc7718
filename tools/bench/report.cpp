/*
 * Turns the raw measurements into the budgets' figures and writes them out. Compare does all the
 * arithmetic and attaches budget and detail to each figure; ToJson and ToTable only format its
 * result, the table adding the bare window's own numbers on top.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/json.h"
#include "play/driver.h"

namespace kelvario::Bench {
namespace {

constexpr double kMilliseconds = 1000;
constexpr double kMicroseconds = 1'000'000;
// Three decimals say all that one run can tell.
constexpr double kPrecision = 1000;

}  // namespace

// Times are divided by the bare window's, so that the budgets depend less on the machine's speed:
// coming back in 10 ms against a bare frame of 8 ms is 1.25 offline frames. Extra memory is held
// at zero or above. The realtime factor is the one floor; its detail turns it back into real time,
// so a game frame of 0.02 s at factor 200 costs 100 us.
std::vector<Figure> Compare(const BareFigures& bare, const GameFigures& game) {
    return {
        {"start_ratio", game.startSeconds / game.bareStartSeconds, 2.5, false,
         fmt::format("second launch {:.1f} ms", game.startSeconds * kMilliseconds)},
        {"frame_ratio", game.frameSeconds / bare.frameSeconds, 2, false,
         fmt::format("held main screen {:.2f} ms a frame", game.frameSeconds * kMilliseconds)},
        {"draw_calls", static_cast<double>(game.drawCalls), 30, false, "the most of one frame"},
        {"extra_mb", std::max(0.0, game.peakMegabytes - bare.peakMegabytes), 100, false,
         fmt::format("peak {:.0f} MB", game.peakMegabytes)},
        {"realtime_factor", game.realtimeFactor, 200, true,
         fmt::format("{:.0f} us a frame", Driver::kFrameSeconds / game.realtimeFactor * kMicroseconds)},
        {"offline_frames", game.offlineSeconds / bare.frameSeconds, 2, false,
         fmt::format("{:.2f} ms", game.offlineSeconds * kMilliseconds)},
        {"list_ratio", game.list.longListSeconds / game.list.shortListSeconds, 1.2, false,
         fmt::format("{:.0f} us a frame with 10,000 rows, {:.0f} us with 50", game.list.longListSeconds * kMicroseconds,
                     game.list.shortListSeconds * kMicroseconds)},
    };
}

std::string ToJson(const std::vector<Figure>& figures) {
    Json json = Json::object();
    for (const Figure& figure : figures) {
        // 1.23456 becomes 1.235.
        const double rounded = std::round(figure.value * kPrecision) / kPrecision;
        // Whole numbers are written as integers, so 42.0004 appears as 42 and a count of draw
        // calls has no fraction.
        if (rounded == std::trunc(rounded)) {
            json[std::string(figure.key)] = static_cast<std::int64_t>(rounded);
        } else {
            json[std::string(figure.key)] = rounded;
        }
    }
    return JsonUtility::Write(json);
}

std::string ToTable(const BareFigures& bare, const GameFigures& game, const std::vector<Figure>& figures) {
    std::string table = fmt::format(
        "The bare window: first frame {:.1f} ms, {:.2f} ms a frame, peak {:.0f} MB\n\n"
        "{:<16} {:>9} {:>9}\n",
        game.bareStartSeconds * kMilliseconds, bare.frameSeconds * kMilliseconds, bare.peakMegabytes, "figure", "value",
        "budget");
    // The verdict uses the unrounded value: 2.0004 against a budget of 2 prints as 2.000 and still
    // misses. The verdict's column keeps its width when empty, so the details line up.
    for (const Figure& figure : figures) {
        table += fmt::format("{:<16} {:>9.3f} {:>2}{:>7} {:<14} {}\n", figure.key, figure.value,
                             figure.isFloor ? ">=" : "<=", figure.budget,
                             figure.IsWithinBudget() ? "" : "MISSES BUDGET", figure.detail);
    }
    return table;
}

}  // namespace kelvario::Bench
