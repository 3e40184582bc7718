#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kelvario {
namespace {

// Enough to hide the slowest job behind the rest on a phone or a laptop; more threads would only cost their start.
constexpr std::size_t kMostWorkers = 7;

}  // namespace

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job,
                   const std::function<void(std::size_t)>& then) {
    if (count == 0) {
        return;
    }
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable hasEnded;
    std::vector<std::size_t> ended;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                const std::scoped_lock lock(mutex);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
            if (then) {
                const std::scoped_lock lock(mutex);
                ended.push_back(index);
                hasEnded.notify_one();
            }
        }
    };
    // Asking is slow: the C library reads it from a file each time.
    static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t helpers = then ? count : count - 1;
    const std::size_t workers = std::min({helpers, cores - 1, kMostWorkers});
    {
        std::vector<std::jthread> threads;
        threads.reserve(workers);
        for (std::size_t worker = 0; worker < workers; ++worker) {
            threads.emplace_back(work);
        }
        if (!then || workers == 0) {
            work();
        }
        for (std::size_t handled = 0; then && handled < count;) {
            std::unique_lock lock(mutex);
            hasEnded.wait(lock, [&] { return !ended.empty(); });
            const std::vector<std::size_t> batch = std::exchange(ended, {});
            lock.unlock();
            for (const std::size_t index : batch) {
                then(index);
                ++handled;
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace kelvario
