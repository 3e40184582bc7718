#include "engine/platform/context_loan.h"

#include <SDL.h>

#include <thread>

namespace kelvario {

ContextLoan::ContextLoan(std::function<void()> job)
    : m_Window(SDL_GL_GetCurrentWindow()), m_Context(SDL_GL_GetCurrentContext()), m_Job(std::move(job)) {
    if (m_Context == nullptr || SDL_GL_MakeCurrent(m_Window, nullptr) != 0) {
        m_HasEnded = true;
        return;
    }
    m_Worker = std::thread([this] { RunLent(); });
}

ContextLoan::~ContextLoan() {
    TakeBack();
}

bool ContextLoan::HasEnded() const {
    const std::scoped_lock lock(m_Mutex);
    return m_HasEnded;
}

void ContextLoan::Return() {
    if (m_IsBack) {
        return;
    }
    TakeBack();
    if (!m_HasRun) {
        m_Job();
    } else if (m_Failure) {
        std::rethrow_exception(m_Failure);
    }
}

void ContextLoan::RunLent() {
    bool hasRun = false;
    std::exception_ptr failure;
    if (SDL_GL_MakeCurrent(m_Window, m_Context) == 0) {
        try {
            m_Job();
        } catch (...) {
            failure = std::current_exception();
        }
        hasRun = true;
        SDL_GL_MakeCurrent(m_Window, nullptr);
    }
    {
        const std::scoped_lock lock(m_Mutex);
        m_HasRun = hasRun;
        m_Failure = failure;
        m_HasEnded = true;
    }
    m_HasEndedSignal.notify_one();
}

void ContextLoan::TakeBack() {
    if (m_IsBack) {
        return;
    }
    m_IsBack = true;
    std::unique_lock lock(m_Mutex);
    m_HasEndedSignal.wait(lock, [this] { return m_HasEnded; });
    lock.unlock();
    if (m_Worker.joinable()) {
        m_Worker.join();
    }
    if (m_Context != nullptr) {
        SDL_GL_MakeCurrent(m_Window, m_Context);
    }
}

}  // namespace kelvario
