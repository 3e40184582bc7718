#pragma once

#include <cstddef>
#include <functional>

namespace kelvario {

// Runs job(0) to job(count - 1) on a few workers and returns once all have run. Jobs must not touch what the main
// thread owns. With `then`, the calling thread runs it for each job as soon as that job has ended, in the order they
// end, and takes no jobs itself; without, it works through the jobs alongside the workers. The first exception that a
// job throws is thrown again here, after the others have ended.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job,
                   const std::function<void(std::size_t)>& then = {});

}  // namespace kelvario
