/*
 * Runs numbered jobs through RunInParallel and counts them, with and without a second callback
 * that receives the ends. The counters written by jobs are atomic because jobs may overlap; those
 * written by the second callback are plain, as it runs on the calling thread.
 */
#include "engine/core/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kelvario {
namespace {

TEST(ParallelTest, EveryJobRunsOnceAndEachEndIsHandedBackToTheCaller) {
    for (const std::size_t count : {0U, 1U, 2U, 100U}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> runs(count);
        RunInParallel(count, [&](std::size_t index) { ++runs[index]; });
        for (const auto& run : runs) {
            EXPECT_EQ(run, 1);
        }

        std::vector<int> handed(count);
        const std::thread::id caller = std::this_thread::get_id();
        RunInParallel(
            count, [&](std::size_t index) { ++runs[index]; },
            [&](std::size_t index) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                // A job has ended before its end is handed back.
                EXPECT_EQ(runs[index], 2);
                ++handed[index];
            });
        for (const int times : handed) {
            EXPECT_EQ(times, 1);
        }
    }
}

TEST(ParallelTest, AFailingJobIsReportedOnceTheOthersHaveRun) {
    std::atomic<int> runs = 0;
    const auto job = [&](std::size_t index) {
        // Counted before the throw, so the failing job is among the 50.
        ++runs;
        if (index == 3) {
            throw std::runtime_error("job 3");
        }
    };
    EXPECT_THROW(RunInParallel(50, job), std::runtime_error);
    EXPECT_EQ(runs, 50);
    int handed = 0;
    EXPECT_THROW(RunInParallel(50, job, [&](std::size_t) { ++handed; }), std::runtime_error);
    EXPECT_EQ(runs, 100);
    // The end of the failing job is handed back too, and the exception follows after all 50.
    EXPECT_EQ(handed, 50);
}

}  // namespace
}  // namespace kelvario
