#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace kelvario {

struct RoutineRun;

// A sequence that reads in the order it happens. Calling a function that returns one does nothing yet: hand it to
// StartRoutine, or await it from another routine. Take parameters by value, and write it as a function or a method,
// not as a capturing lambda: references and captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    bool IsRunning() const;

    // A routine may stop itself; it then runs on to its next wait.
    void Stop() const;

    // Goes on from where the routine waits, or takes its first step.
    void Resume() const;

private:
    std::weak_ptr<RoutineRun> m_Run;
};

// Runs the routine up to its first wait. It ends silently with its owner; an exception ends it and is logged.
RoutineHandle StartRoutine(Owner owner, Routine routine);

// Waits at least until the next frame, and then until the condition holds.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : m_Condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    std::function<bool()> m_Condition;
};

WaitUntil NextFrame();
WaitUntil Seconds(double scaledSeconds);
WaitUntil RealSeconds(double seconds);

namespace Routines {

// For an awaitable that knows its own moment: the result resumes the waiting routine at once, if that still runs.
std::function<void()> Waker(Routine::Frame frame);

// The first half of StartRoutine, for a caller that needs the handle before the first step.
RoutineHandle Prepare(Owner owner, Routine routine);

int RunningCount();

// For the engine.
void Update();
void StopAll();

}  // namespace Routines

}  // namespace kelvario
