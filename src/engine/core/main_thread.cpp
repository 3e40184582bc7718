/*
 * Collects actions under a mutex and runs them on the thread that calls Drain, skipping empty ones
 * and those whose owner has ended.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/run_state.h"

namespace kelvario::MainThread {
namespace {

struct Work {
    Owner owner;
    std::function<void()> action;
};

struct Queue {
    static constexpr bool kEndsLast = true;

    std::mutex mutex;
    std::vector<Work> posted;
};

}  // namespace

void Post(std::function<void()> action) {
    Post(Owner(), std::move(action));
}

void Post(Owner owner, std::function<void()> action) {
    Queue& queue = RunState<Queue>();
    const std::scoped_lock lock(queue.mutex);
    queue.posted.push_back({std::move(owner), std::move(action)});
}

void Drain() {
    std::vector<Work> due;
    {
        Queue& queue = RunState<Queue>();
        const std::scoped_lock lock(queue.mutex);
        // Taking the whole queue lets go of the mutex before the work runs, so an action may
        // itself Post; that waits for the next Drain.
        due.swap(queue.posted);
    }
    for (const Work& work : due) {
        if (work.action && work.owner.IsAlive()) {
            Guarded(work.action);
        }
    }
}

}  // namespace kelvario::MainThread
