/*
 * Plays a middle save hour by hour on the virtual clock and watches whether the game's resources
 * keep growing. Each hour starts on the main view with a measurement, then come some minutes of
 * play and an absence for the rest. The samples are judged only after the last hour, when the game
 * has been closed, by comparing the final one with the second half of the run. A failed way back
 * or an exception ends the soak without that judgement.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ostream>

#include "abuse/abuse.h"
#include "abuse/monkey.h"
#include "abuse/saves.h"
#include "engine/core/files.h"
#include "engine/core/routine.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "play/scene_query.h"
#include "play/temporary_folder.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr double kHourSeconds = 3600;
constexpr int kSettleSeconds = 10;

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro and Clang through __has_feature; with
// neither, memory is judged as usual.
constexpr bool kHoldsFreedMemory = true;
#elif defined(__has_feature)
constexpr bool kHoldsFreedMemory = __has_feature(address_sanitizer);
#else
constexpr bool kHoldsFreedMemory = false;
#endif

// The names keep the order in which the preferences list them. The set_difference in RunSoak needs
// both of its lists sorted, so it depends on that order.
std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (const auto& entry : Preferences::All()) {
        names.push_back(entry.first);
    }
    return names;
}

struct Sample {
    std::int64_t memoryKb = 0;
    std::int64_t objects = 0;
    std::int64_t timers = 0;
    std::int64_t routines = 0;
    std::int64_t tweens = 0;
    std::int64_t saveBytes = 0;
    std::int64_t saveKeys = 0;
};

std::int64_t ResidentKb() {
    // The first two numbers of statm are the total and the resident size in pages. With pages of
    // 4096 bytes, 25000 resident pages give 100000 KB; if the file cannot be read, the result is
    // 0.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

Sample Measure(const std::string& dataDir) {
    // The size of the save includes its -wal file, so data that has not yet moved into the main
    // file is counted too.
    const std::string save = dataDir + "/" + std::string(PreferenceStore::kFileName);
    return {.memoryKb = ResidentKb(),
            .objects = static_cast<std::int64_t>(Scene::Current().ObjectCount()),
            .timers = Timer::RegisteredCount(),
            .routines = Routines::RunningCount(),
            .tweens = Tweens::AliveCount(),
            .saveBytes = Files::Size(save) + Files::Size(save + "-wal"),
            .saveKeys = static_cast<std::int64_t>(Preferences::All().size())};
}

// Whether the last sample lies above all of the second half of the run by more than the slack. A count that climbs
// while the player moves on through the maps and then stays is no leak; one that is still climbing at the end is.
bool Grows(const std::vector<Sample>& samples, std::int64_t Sample::*gauge, double share, std::int64_t slack) {
    // With 24 hours there are 25 samples: the highest of hours 12 to 23 is the mark for hour 24.
    // For timers, with share 0 and slack 5, a mark of 30 lets 35 pass and makes 36 a fault.
    std::int64_t before = 0;
    for (std::size_t hour = samples.size() / 2; hour + 1 < samples.size(); ++hour) {
        before = std::max(before, samples[hour].*gauge);
    }
    return static_cast<double>(samples.back().*gauge) >
           static_cast<double>(before) * (1 + share) + static_cast<double>(slack);
}

}  // namespace

// `count` is the minutes of play in each hour; the rest of the hour the player is away.
void RunSoak(AbuseRun& run) {
    // Declared before the try block, the folder outlives the driver that uses it, and the samples
    // remain for the judgement after the game has closed.
    TemporaryFolder folder;
    std::vector<Sample> samples;
    try {
        const auto driver = MakeSave(SaveKind::Middle, folder.Path(), run.seed);
        Monkey monkey(*driver, run.seed * 15485863);
        // An absence by the monkey could skip up to three days and upset the hourly rhythm.
        monkey.allowsAway = false;
        // The clamp leaves at least one minute of each hour for the absence: a count of 10 plays
        // 600 seconds and is away for 3000, while 90 is taken as 59.
        const double playSeconds = std::clamp(run.count, 1, 59) * 60.0;
        run.Out() << fmt::format("{:>4} {:>10} {:>8} {:>7} {:>9} {:>7} {:>10} {:>5}\n", "hour", "memory KB", "objects",
                                 "timers", "routines", "tweens", "save bytes", "keys");
        std::vector<std::string> firstKeys;
        // The bound is inclusive, so hour 0 measures the fresh save and the last hour is measured
        // but not played.
        for (int hour = 0; hour <= run.hours; ++hour) {
            if (!monkey.GoBackToMainView()) {
                return run.Fault("soak", fmt::format("hour {}", hour),
                                 "no way back to the main view\n" + monkey.History());
            }
            // Bursts of money and flying comments come and go: the fewest objects and tweens of a few seconds count.
            Sample settled = Measure(folder.Path());
            for (int second = 0; second < kSettleSeconds; ++second) {
                driver->Wait(1);
                const Sample now = Measure(folder.Path());
                // Only these two take their lowest value; the other gauges keep the reading from
                // before the settling.
                settled.objects = std::min(settled.objects, now.objects);
                settled.tweens = std::min(settled.tweens, now.tweens);
            }
            samples.push_back(settled);
            const Sample& sample = samples.back();
            run.Out() << fmt::format("{:>4} {:>10} {:>8} {:>7} {:>9} {:>7} {:>10} {:>5}\n", hour, sample.memoryKb,
                                     sample.objects, sample.timers, sample.routines, sample.tweens, sample.saveBytes,
                                     sample.saveKeys)
                      << std::flush;
            // The keys are listed after one hour of play, so those that first play creates do not
            // show up as added.
            if (hour == 1) {
                firstKeys = KeyNames();
            }
            if (hour == run.hours) {
                std::vector<std::string> added;
                std::ranges::set_difference(KeyNames(), firstKeys, std::back_inserter(added));
                run.Out() << fmt::format("keys added since hour 1: {}\nkeys at the end: {}\n", fmt::join(added, " "),
                                         fmt::join(KeyNames(), " "));
                break;
            }
            // Half of the play is holding the studio, half is wandering the screens.
            for (double played = 0; played < playSeconds;) {
                // A hold counts as 10 seconds and a move as 1, however long it really took. With
                // the studio in reach, an even toss therefore gives holds about 10 of every 11
                // counted seconds.
                if (monkey.Uniform(0, 1) == 0 && driver->CanReach("TapArea")) {
                    driver->Hold("TapArea", 10);
                    played += 10;
                } else {
                    monkey.Act();
                    played += 1;
                }
            }
            // The result can be ignored, as the next hour begins with the same call and reports a
            // failure.
            monkey.GoBackToMainView();
            driver->Away(kHourSeconds - playSeconds);
        }
        // Looks at the errors of the whole run, including the making of the save. A fault here
        // does not return, so the gauges are still judged.
        if (const std::string errors = run.NewErrors(driver->Errors(), 0); !errors.empty()) {
            run.Fault("soak", "the end", "errors were logged:" + errors);
        }
    } catch (const std::exception& error) {
        return run.Fault("soak", fmt::format("hour {}", samples.size()), error.what());
    }
    // Share is the growth allowed relative to the mark and slack a fixed allowance on top. For
    // memory, a mark of 200000 KB gives a limit of 212048 KB.
    const struct {
        const char* name;
        std::int64_t Sample::*gauge;
        double share;
        std::int64_t slack;
    } gauges[] = {{"memory", &Sample::memoryKb, 0.05, 2048}, {"scene objects", &Sample::objects, 0.5, 50},
                  {"timers", &Sample::timers, 0.0, 5},       {"routines", &Sample::routines, 0.0, 5},
                  {"tweens", &Sample::tweens, 0.0, 10},      {"save size", &Sample::saveBytes, 0.5, 65'536},
                  {"saved keys", &Sample::saveKeys, 0.0, 10}};
    for (const auto& gauge : gauges) {
        if (gauge.gauge == &Sample::memoryKb && kHoldsFreedMemory) {
            run.Out() << "the memory is not judged: the address sanitizer keeps freed memory aside\n";
            continue;
        }
        // Each gauge is judged by itself, so one run can report several faults.
        if (Grows(samples, gauge.gauge, gauge.share, gauge.slack)) {
            run.Fault("soak", fmt::format("hour {}", run.hours), fmt::format("the {} grow", gauge.name));
        }
    }
}

}  // namespace kelvario
