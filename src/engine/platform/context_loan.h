#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

struct SDL_Window;

namespace kelvario {

// Lends the GL context that is current on this thread to a worker thread for one job, so that slow work of the driver
// runs while this thread goes on with what needs no GL. This thread makes no GL call until Return. Where the context
// cannot move, Return runs the job here instead.
class ContextLoan {
public:
    explicit ContextLoan(std::function<void()> job);
    // Takes the context back without asking how the job went.
    ~ContextLoan();
    ContextLoan(const ContextLoan&) = delete;
    ContextLoan& operator=(const ContextLoan&) = delete;

    bool HasEnded() const { return m_HasEnded; }
    // Waits for the job, makes the context current here again, and throws what the job threw.
    void Return();

private:
    void RunLent();
    void TakeBack();

    SDL_Window* m_Window;
    void* m_Context;
    std::function<void()> m_Job;
    std::atomic<bool> m_HasEnded = false;
    // Written by the worker, read once it has been joined.
    bool m_HasRun = false;
    std::exception_ptr m_Failure;
    bool m_IsBack = false;
    std::thread m_Worker;
};

}  // namespace kelvario
