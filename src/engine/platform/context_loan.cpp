/*
 * Hands a GL context from one thread to another and back. The constructor releases it here before
 * the worker starts; the worker makes it current, runs the job and releases it; TakeBack joins the
 * worker before making it current here again. The order matters because a context can be current
 * on only one thread at a time.
 */
#include "engine/platform/context_loan.h"

#include <SDL.h>

#include <system_error>
#include <thread>

namespace kelvario {

ContextLoan::ContextLoan(std::function<void()> job)
    : m_Window(SDL_GL_GetCurrentWindow()), m_Context(SDL_GL_GetCurrentContext()), m_Job(std::move(job)) {
    if (m_Context == nullptr || SDL_GL_MakeCurrent(m_Window, nullptr) != 0) {
        m_HasEnded = true;
        return;
    }
    try {
        m_Worker = std::thread([this] { RunLent(); });
    } catch (const std::system_error&) {
        // No thread to lend it to: Return runs the job here.
        SDL_GL_MakeCurrent(m_Window, m_Context);
        m_HasEnded = true;
    }
}

ContextLoan::~ContextLoan() {
    TakeBack();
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
    if (SDL_GL_MakeCurrent(m_Window, m_Context) == 0) {
        try {
            m_Job();
        } catch (...) {
            m_Failure = std::current_exception();
        }
        // Set even when the job threw, so that Return passes the failure on instead of running the
        // job again.
        m_HasRun = true;
        SDL_GL_MakeCurrent(m_Window, nullptr);
    }
    m_HasEnded = true;
}

void ContextLoan::TakeBack() {
    if (m_IsBack) {
        return;
    }
    m_IsBack = true;
    if (m_Worker.joinable()) {
        m_Worker.join();
    }
    if (m_Context != nullptr) {
        SDL_GL_MakeCurrent(m_Window, m_Context);
    }
}

}  // namespace kelvario
