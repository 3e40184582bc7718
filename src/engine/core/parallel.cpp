#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kelvario {
namespace {

// Enough to hide the slowest job behind the rest on a phone or a laptop; more threads would only cost their start.
constexpr std::size_t kMostWorkers = 7;

// Threads that live for the whole run. Starting threads anew for each call would cost more than many a job, and the C
// library gives every new thread memory of its own, which piles up when each keeps what it freed.
class Workers {
public:
    static Workers& Get() {
        static Workers workers;
        return workers;
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    ~Workers() {
        {
            const std::scoped_lock lock(m_Mutex);
            m_IsStopping = true;
        }
        m_HasWork.notify_all();
    }

    // Has `count` workers run `work` once each; Wait returns when all have returned from it.
    void Start(std::size_t count, const std::function<void()>& work) {
        const std::scoped_lock lock(m_Mutex);
        while (m_Threads.size() < count) {
            m_Threads.emplace_back([this, index = m_Threads.size()] { Serve(index); });
        }
        m_Work = &work;
        m_Wanted = count;
        m_Running = count;
        ++m_Round;
        m_HasWork.notify_all();
    }

    void Wait() {
        std::unique_lock lock(m_Mutex);
        m_HasEnded.wait(lock, [this] { return m_Running == 0; });
    }

private:
    Workers() = default;

    void Serve(std::size_t index) {
        std::uint64_t lastRound = 0;
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_HasWork.wait(lock, [&] { return m_IsStopping || (m_Round != lastRound && index < m_Wanted); });
            if (m_IsStopping) {
                return;
            }
            lastRound = m_Round;
            const std::function<void()>& work = *m_Work;
            lock.unlock();
            work();
            lock.lock();
            if (--m_Running == 0) {
                m_HasEnded.notify_all();
            }
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_HasWork;
    std::condition_variable m_HasEnded;
    const std::function<void()>* m_Work = nullptr;
    std::size_t m_Wanted = 0;
    std::size_t m_Running = 0;
    std::uint64_t m_Round = 0;
    bool m_IsStopping = false;
    // Last, so that the threads have stopped before what they use goes.
    std::vector<std::jthread> m_Threads;
};

// One call at a time has the workers; another, such as one from inside a job, does its jobs alone.
std::mutex g_WorkersTaken;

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
    const std::function<void()> work = [&] {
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
    std::unique_lock workersTaken(g_WorkersTaken, std::try_to_lock);
    const std::size_t workers = workersTaken ? std::min({helpers, cores - 1, kMostWorkers}) : 0;
    {
        // The workers use what lies on this stack, so they are waited for even when `then` throws.
        struct Waiting {
            bool isStarted;
            ~Waiting() {
                if (isStarted) {
                    Workers::Get().Wait();
                }
            }
        } waiting{workers > 0};
        if (waiting.isStarted) {
            Workers::Get().Start(workers, work);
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
