/*
 * Runs delayed and repeating callbacks from the frame loop. A factory settles the trivial cases,
 * builds the timer and calls Restart, which stamps the start time and registers it with the
 * TimerManager. In each frame the manager calls Update on its timers: Advance handles pauses and
 * the update callback, IsDue compares the clock with start plus duration, and then the completion
 * callback runs. Timers that are done leave the manager after the pass and come back through
 * Restart. Callbacks may cancel, pause or restart timers, so state is written before they are
 * called.
 */
#include "util/time/timer.h"

#include <utility>
#include <vector>

#include "engine/core/clocks.h"
#include "engine/core/frame_loop.h"
#include "engine/core/run_state.h"
#include "util/safe_invoke.h"

namespace kelvario {

// Holds the registered timers and updates them once a frame. A timer registered during a pass waits for the next one.
class TimerManager {
public:
    TimerManager() {
        // The lambda holds the bare address of this manager, which must therefore stay in place
        // for as long as the frame loop can call it.
        FrameLoop::Add(FramePhase::Animate, [this] { Update(); });
    }

    // The flag keeps a running timer that is restarted from being listed, and updated, twice.
    // shared_from_this needs a shared_ptr to own the timer already, so a constructor could not
    // register itself.
    void Register(Timer& timer) {
        if (!std::exchange(timer._isInManager, true)) {
            (timer.isPersistence ? _persistenceTimers : _timers).push_back(timer.shared_from_this());
        }
    }

    // Counts list entries: a timer cancelled since the last pass is included until the next pass
    // drops it.
    int Count() const { return static_cast<int>(_timers.size() + _persistenceTimers.size()); }

    // Cancelled timers leave the list in the next pass, so this is safe inside a callback.
    void ForAllTimers(void (Timer::*operation)()) {
        // The operation must not add timers, which could invalidate the iterators. Cancel, Pause
        // and Resume only set fields of the timer.
        for (const auto& timer : _timers) {
            ((*timer).*operation)();
        }
    }

private:
    using TimerList = std::vector<std::shared_ptr<Timer>>;

    void Update() {
        // Taken before the first list runs, so that a persistent timer registered by one of its
        // callbacks also waits for the next frame.
        const std::size_t persistenceCount = _persistenceTimers.size();
        UpdateTimersInternal(_timers, _timers.size());
        UpdateTimersInternal(_persistenceTimers, persistenceCount);
    }

    static void UpdateTimersInternal(TimerList& timers, std::size_t count) {
        // Callbacks may append to the list and move its storage, so the loop uses an index and the
        // count from before the pass.
        for (std::size_t index = 0; index < count; ++index) {
            timers[index]->Update();
        }
        // Dropping a timer destroys its callbacks, whose captures may use timers themselves: the list is whole first.
        TimerList all = std::exchange(timers, {});
        for (auto& timer : all) {
            // A timer restarted by its own callback is no longer done and keeps its place. For one
            // that leaves, the cleared flag lets a later Restart register it again.
            timer->_isInManager = !timer->IsDone();
            if (timer->_isInManager) {
                timers.push_back(std::move(timer));
            }
        }
    }

    TimerList _timers;
    TimerList _persistenceTimers;
};

Timer::Timer(Setup setup)
    : duration(setup.duration),
      isPersistence(setup.isPersistence),
      usesRealTime(setup.usesRealTime),
      _onComplete(std::move(setup.onComplete)),
      _onUpdate(std::move(setup.onUpdate)),
      _autoDestroyOwner(setup.autoDestroyOwner) {}

template <typename Kind>
std::shared_ptr<Kind> Timer::DelayActionInternal(Setup setup) {
    if (!setup.onComplete && !setup.onUpdate) {
        return nullptr;
    }
    // Nothing to wait for: both callbacks run before the factory returns, and the caller gets
    // null.
    if (setup.duration <= 0) {
        SafeInvoke(setup.onUpdate, 0.0F);
        SafeInvoke(setup.onComplete);
        return nullptr;
    }
    // The constructor is not public, so std::make_shared could not reach it.
    std::shared_ptr<Kind> timer(new Kind(std::move(setup)));
    timer->Restart();
    return timer;
}

std::shared_ptr<LoopTimer> Timer::LoopActionInternal(Setup setup, std::optional<int> loopCount, Action onFinished,
                                                     bool executeOnStart) {
    if (!setup.onComplete && !setup.onUpdate && !onFinished) {
        return nullptr;
    }
    // A count of zero or less fires no cycle, not even with executeOnStart; only onFinished runs.
    if (loopCount && *loopCount <= 0) {
        SafeInvoke(onFinished);
        return nullptr;
    }
    std::shared_ptr<LoopTimer> timer(new LoopTimer(std::move(setup)));
    // These are set before Restart, which may fire the first cycle at once and reads them there.
    timer->_loopCount = loopCount;
    timer->_onFinished = std::move(onFinished);
    timer->_executeOnStart = executeOnStart;
    timer->Restart();
    return timer;
}

std::shared_ptr<DelayTimer> Timer::DelayAction(float duration, Action onComplete, UpdateAction onUpdate,
                                               bool useRealTime, Owner autoDestroyOwner) {
    return DelayActionInternal<DelayTimer>({false, duration, onComplete, onUpdate, useRealTime, autoDestroyOwner});
}

std::shared_ptr<DelayFrameTimer> Timer::DelayFrameAction(int frame, Action onComplete, UpdateAction onUpdate,
                                                         Owner autoDestroyOwner) {
    // The frame count travels as a float, exact up to 16777216. The `true` for real time has no
    // effect, since DelayFrameTimer brings its own clock.
    return DelayActionInternal<DelayFrameTimer>(
        {false, static_cast<float>(frame), onComplete, onUpdate, true, autoDestroyOwner});
}

std::shared_ptr<LoopTimer> Timer::LoopAction(float interval, Action onComplete, UpdateAction onUpdate, bool useRealTime,
                                             bool executeOnStart, Owner autoDestroyOwner) {
    return LoopActionInternal({false, interval, onComplete, onUpdate, useRealTime, autoDestroyOwner}, std::nullopt, {},
                              executeOnStart);
}

std::shared_ptr<LoopTimer> Timer::LoopAction(float interval, int loopCount, Action onComplete, UpdateAction onUpdate,
                                             Action onFinished, bool useRealTime, bool executeOnStart,
                                             Owner autoDestroyOwner) {
    return LoopActionInternal({false, interval, onComplete, onUpdate, useRealTime, autoDestroyOwner}, loopCount,
                              onFinished, executeOnStart);
}

std::shared_ptr<DelayTimer> Timer::PersistenceDelayAction(float duration, Action onComplete, UpdateAction onUpdate,
                                                          bool useRealTime, Owner autoDestroyOwner) {
    return DelayActionInternal<DelayTimer>({true, duration, onComplete, onUpdate, useRealTime, autoDestroyOwner});
}

std::shared_ptr<DelayFrameTimer> Timer::PersistenceDelayFrameAction(int frame, Action onComplete, UpdateAction onUpdate,
                                                                    Owner autoDestroyOwner) {
    return DelayActionInternal<DelayFrameTimer>(
        {true, static_cast<float>(frame), onComplete, onUpdate, true, autoDestroyOwner});
}

std::shared_ptr<LoopTimer> Timer::PersistenceLoopAction(float interval, Action onComplete, UpdateAction onUpdate,
                                                        bool useRealTime, bool executeOnStart, Owner autoDestroyOwner) {
    return LoopActionInternal({true, interval, onComplete, onUpdate, useRealTime, autoDestroyOwner}, std::nullopt, {},
                              executeOnStart);
}

std::shared_ptr<LoopTimer> Timer::PersistenceLoopAction(float interval, int loopCount, Action onComplete,
                                                        UpdateAction onUpdate, Action onFinished, bool useRealTime,
                                                        bool executeOnStart, Owner autoDestroyOwner) {
    return LoopActionInternal({true, interval, onComplete, onUpdate, useRealTime, autoDestroyOwner}, loopCount,
                              onFinished, executeOnStart);
}

void Timer::CancelAllRegisteredTimers() {
    // The parameter type picks the member Cancel over the static one. Cancelled timers run neither
    // onComplete nor onFinished.
    RunState<TimerManager>().ForAllTimers(&Timer::Cancel);
}

int Timer::RegisteredCount() {
    return RunState<TimerManager>().Count();
}

void Timer::PauseAllRegisteredTimers() {
    RunState<TimerManager>().ForAllTimers(&Timer::Pause);
}

void Timer::ResumeAllRegisteredTimers() {
    // Also resumes timers that were paused one by one, as a timer does not record who paused it.
    RunState<TimerManager>().ForAllTimers(&Timer::Resume);
}

void Timer::Restart(const std::shared_ptr<Timer>& timer) {
    if (timer) {
        timer->Restart();
    }
}

void Timer::Cancel(const std::shared_ptr<Timer>& timer) {
    if (timer) {
        timer->Cancel();
    }
}

void Timer::Pause(const std::shared_ptr<Timer>& timer) {
    if (timer) {
        timer->Pause();
    }
}

void Timer::Resume(const std::shared_ptr<Timer>& timer) {
    if (timer) {
        timer->Resume();
    }
}

void Timer::Restart() {
    // With an owner that is already gone, a factory thus returns a timer that is done and was
    // never registered.
    if (IsOwnerDestroyed()) {
        return;
    }
    isCompleted = false;
    _startTime = _lastUpdateTime = GetWorldTime();
    _timeElapsedBeforeCancel.reset();
    _timeElapsedBeforePause.reset();
    // Registered first: the manager then keeps the timer alive, whatever a cycle fired at the start does to its holder.
    RunState<TimerManager>().Register(*this);
    OnRestart();
}

void Timer::Cancel() {
    if (!IsDone()) {
        // Read before the pause is cleared: a timer paused at 2 seconds and cancelled later
        // reports 2, not a value from the running clock.
        _timeElapsedBeforeCancel = GetTimeElapsed();
        _timeElapsedBeforePause.reset();
    }
}

void Timer::Pause() {
    if (!IsPaused() && !IsDone()) {
        _timeElapsedBeforePause = GetTimeElapsed();
    }
}

void Timer::Resume() {
    if (!IsDone()) {
        _timeElapsedBeforePause.reset();
    }
}

// The first call that finds the owner gone stores the elapsed time, and nothing clears it again,
// so the answer stays true for good.
bool Timer::IsOwnerDestroyed() const {
    if (!_autoDestroyOwner.IsAlive() && !_timeElapsedBeforeAutoDestroy) {
        _timeElapsedBeforeAutoDestroy = GetTimeElapsed();
    }
    return _timeElapsedBeforeAutoDestroy.has_value();
}

float Timer::GetTimeElapsed() const {
    // A completed timer reports exactly its duration, however far the last frame overshot it.
    if (isCompleted) {
        return duration;
    }
    for (const auto& frozen : {_timeElapsedBeforeCancel, _timeElapsedBeforePause, _timeElapsedBeforeAutoDestroy}) {
        if (frozen) {
            return *frozen;
        }
    }
    return static_cast<float>(GetWorldTime() - _startTime);
}

double Timer::GetWorldTime() const {
    return usesRealTime ? Time::RealNow() : Time::Now();
}

void Timer::Update() {
    if (Advance() && IsDue()) {
        // Set before the callback, so that a Restart from inside it is not overwritten.
        isCompleted = true;
        SafeInvoke(_onComplete);
    }
}

bool Timer::Advance() {
    if (IsDone()) {
        return false;
    }
    const double now = GetWorldTime();
    const double sinceLastUpdate = now - std::exchange(_lastUpdateTime, now);
    if (IsPaused()) {
        // Moving the start along with the clock holds the elapsed time still. Started at 10 and
        // paused at 12, after updates at 13 and 14 the start is 12, and resuming at 14 goes on
        // from 2 seconds.
        _startTime += sinceLastUpdate;
        return false;
    }
    if (_onUpdate) {
        // Not capped: with a duration of 1 and a frame at 1.02, the callback gets 1.02 just before
        // completion.
        SafeInvoke(_onUpdate, GetTimeElapsed());
    }
    return !IsDone() && !IsPaused();
}

// Sixty frames of a sixtieth may add up to a hair less than a second.
bool Timer::IsDue() const {
    constexpr double kTolerance = 0.00001;
    return GetWorldTime() + kTolerance >= _startTime + duration;
}

void DelayTimer::Restart(float newDuration, bool newUseRealTime) {
    // Passing the members copies them, so the callbacks survive being moved back into place.
    Restart(newDuration, _onComplete, _onUpdate, newUseRealTime);
}

void DelayTimer::Restart(float newDuration, Action newOnComplete, UpdateAction newOnUpdate, bool newUseRealTime) {
    duration = newDuration;
    _onComplete = std::move(newOnComplete);
    _onUpdate = std::move(newOnUpdate);
    // Must precede Restart, which reads the start time from the clock chosen here. Unlike in the
    // factories, a duration of zero completes in the next pass, not at once.
    usesRealTime = newUseRealTime;
    Restart();
}

void DelayFrameTimer::Restart(int newFrame) {
    Restart(newFrame, _onComplete, _onUpdate);
}

void DelayFrameTimer::Restart(int newFrame, Action newOnComplete, UpdateAction newOnUpdate) {
    duration = static_cast<float>(newFrame);
    _onComplete = std::move(newOnComplete);
    _onUpdate = std::move(newOnUpdate);
    Restart();
}

// With frames as the clock, the start, elapsed time, pauses and IsDue of the base class all count
// in frames.
double DelayFrameTimer::GetWorldTime() const {
    return static_cast<double>(Time::FrameCount());
}

void LoopTimer::Restart(float newInterval, Action newOnComplete, UpdateAction newOnUpdate, bool newUsesRealTime,
                        bool newExecuteOnStart) {
    // Makes the loop endless and drops an earlier onFinished.
    Restart(newInterval, std::nullopt, std::move(newOnComplete), std::move(newOnUpdate), {}, newUsesRealTime,
            newExecuteOnStart);
}

void LoopTimer::Restart(float newInterval, std::optional<int> newLoopCount, Action newOnComplete,
                        UpdateAction newOnUpdate, Action newOnFinished, bool newUsesRealTime, bool newExecuteOnStart) {
    duration = newInterval;
    _loopCount = newLoopCount;
    _onComplete = std::move(newOnComplete);
    _onUpdate = std::move(newOnUpdate);
    _onFinished = std::move(newOnFinished);
    usesRealTime = newUsesRealTime;
    _executeOnStart = newExecuteOnStart;
    Restart();
}

// The start moves on before the cycle fires, so a restart from inside the cycle is not undone.
void LoopTimer::Update() {
    if (Advance() && IsDue()) {
        // Adds the interval instead of taking the current time, so no remainder is lost: with
        // interval 1 and start 0, a frame at 2.5 fires and moves the start to 1, and the next
        // frame fires again.
        _startTime += duration;
        OnComplete();
    }
}

void LoopTimer::OnRestart() {
    _timer = 0;
    // The cycle at the start counts towards the limit: a count of 3 leaves two more to wait for.
    if (_executeOnStart) {
        OnComplete();
    }
}

void LoopTimer::OnComplete() {
    if (_loopCount) {
        ++_timer;
    }
    SafeInvoke(_onComplete);
    // Checked after the callback, which may have changed the state: a cancel there suppresses
    // onFinished, and a restart has reset _timer, so the loop goes on.
    if (_loopCount && _timer >= *_loopCount && !IsDone()) {
        isCompleted = true;
        SafeInvoke(_onFinished);
    }
}

}  // namespace kelvario
