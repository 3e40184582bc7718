#pragma once

#include <cstddef>
#include <functional>

namespace kelvario {

// Runs job(0) to job(count - 1) on the calling thread and a few workers, and returns once all have run. Jobs must not
// touch what the main thread owns. The first exception that a job throws is thrown again here, after the others ended.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace kelvario
