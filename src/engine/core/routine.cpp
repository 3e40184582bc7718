/*
 * Drives coroutines from the frame loop. StartRoutine puts a RoutineRun into the scheduler's list,
 * which owns it, and steps it to its first wait. WaitUntil leaves a condition in the run, and
 * Routines::Update polls it and resumes the run once it holds. Awaiting another Routine pushes its
 * frame onto the same run's stack, so nested calls share one owner, one condition and one stop
 * flag.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/clocks.h"
#include "engine/core/guarded.h"
#include "engine/core/run_state.h"

namespace kelvario {

// One started routine with the routines that it is awaiting, innermost last.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
    Owner owner;
    Routine root;
    // Handles that own nothing: each frame belongs to its Routine object, the outermost one to
    // root.
    std::vector<Routine::Frame> stack;
    std::function<bool()> condition;
    std::int64_t waitingSinceFrame = 0;
    bool stopped = false;

    RoutineRun(Owner itsOwner, Routine routine) : owner(std::move(itsOwner)), root(std::move(routine)) {
        Push(root.m_Frame);
    }

    bool IsRunning() const { return !stopped && !stack.empty() && owner.IsAlive(); }

    void Push(Routine::Frame frame) {
        frame.promise().run = this;
        stack.push_back(frame);
    }

    // Goes on through calls and returns until the innermost routine waits for something.
    void Resume() {
        // Stays empty when the routine next waits on something other than WaitUntil; Poll then
        // leaves the run alone until a waker resumes it.
        condition = nullptr;
        while (IsRunning()) {
            const Routine::Frame frame = stack.back();
            frame.resume();
            if (frame.done()) {
                // The next pass resumes the caller, whose await_resume rethrows any failure of the
                // routine that just ended.
                stack.pop_back();
            } else if (stack.back() == frame) {
                // The same frame is still on top, so it waits. Had it awaited a Routine, that one
                // would be on top now and take its first step in the next pass.
                return;
            }
        }
        if (stack.empty()) {
            // The outermost routine has no caller to rethrow to, so its failure surfaces here,
            // inside Guarded.
            Guarded([this] { root.await_resume(); });
        }
    }

    void Poll() {
        // A wait that began in this frame is not tested until a later one, even if its condition
        // already holds.
        if (!IsRunning() || !condition || waitingSinceFrame == Time::FrameCount()) {
            return;
        }
        bool due = false;
        if (!Guarded([&] { due = condition(); })) {
            stopped = true;
        } else if (due) {
            Resume();
        }
    }
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

// Frame times are sums of inexact steps; without the slack a wait of n frames could last n + 1.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Routine::~Routine() {
    if (m_Frame) {
        m_Frame.destroy();
    }
}

void Routine::await_suspend(Frame caller) {
    // Only pushes; the loop in RoutineRun::Resume, which gets control back now, takes the new
    // frame's first step.
    caller.promise().run->Push(m_Frame);
}

void Routine::await_resume() const {
    if (m_Frame.promise().failure) {
        std::rethrow_exception(m_Frame.promise().failure);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_Run.lock()) {
        // Sets a flag and frees nothing, so a routine can stop itself while its frame is
        // executing; Update drops the run later.
        run->stopped = true;
    }
}

void RoutineHandle::Resume() const {
    if (const auto run = m_Run.lock(); run && run->IsRunning()) {
        run->Resume();
    }
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    RoutineHandle handle = Routines::Prepare(std::move(owner), std::move(routine));
    handle.Resume();
    return handle;
}

void WaitUntil::await_suspend(Routine::Frame frame) {
    RoutineRun& run = *frame.promise().run;
    run.condition = std::move(m_Condition);
    run.waitingSinceFrame = Time::FrameCount();
}

WaitUntil NextFrame() {
    return WaitUntil([] { return true; });
}

WaitUntil Seconds(double scaledSeconds) {
    // The deadline is fixed when this is called, not when the result is awaited. At time 10,
    // Seconds(0.5) is due from 10.49999.
    return WaitUntil([end = Time::Now() + scaledSeconds - kTimeSlack] { return Time::Now() >= end; });
}

WaitUntil RealSeconds(double seconds) {
    return WaitUntil([end = Time::RealNow() + seconds - kTimeSlack] { return Time::RealNow() >= end; });
}

std::function<void()> Routines::Waker(Routine::Frame frame) {
    // Holds the run weakly, so calling it after the run has gone does nothing.
    return [handle = RoutineHandle(frame.promise().run->weak_from_this())] { handle.Resume(); };
}

RoutineHandle Routines::Prepare(Owner owner, Routine routine) {
    auto& runs = RunState<Scheduler>().runs;
    runs.push_back(std::make_shared<RoutineRun>(std::move(owner), std::move(routine)));
    return RoutineHandle(runs.back());
}

int Routines::RunningCount() {
    return static_cast<int>(std::ranges::count_if(RunState<Scheduler>().runs, &RoutineRun::IsRunning));
}

void Routines::Update() {
    auto& runs = RunState<Scheduler>().runs;
    std::vector<std::shared_ptr<RoutineRun>> ended;  // Freed last: their locals' destructors may start routines.
    // Polling may start routines, which grows the list. The index survives a reallocation, and the
    // count taken beforehand leaves the newcomers to the next update.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        runs[i]->Poll();
        if (!runs[i]->IsRunning()) {
            ended.push_back(runs[i]);
        }
    }
    for (const auto& run : ended) {
        std::erase(runs, run);
    }
}

void Routines::StopAll() {
    // The list is emptied before its runs are destroyed, so a routine started by a destructor
    // lands in the new list and stays there.
    const auto ended = std::exchange(RunState<Scheduler>().runs, {});
}

}  // namespace kelvario
