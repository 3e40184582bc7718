#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/handle.h"

namespace kelvario {

class DelayFrameTimer;
class DelayTimer;
class LoopTimer;

// A delay or a repeating job, updated once a frame. The factories register the timer, so it runs whether or not the
// caller keeps the pointer; they answer null when there was nothing to wait for. A timer with an owner ends silently
// when the owner is destroyed. What a callback throws is logged and swallowed.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Action = std::function<void()>;
    using UpdateAction = std::function<void(float elapsed)>;

    static std::shared_ptr<DelayTimer> DelayAction(float duration, Action onComplete, UpdateAction onUpdate = {},
                                                   bool useRealTime = false, Owner autoDestroyOwner = {});
    static std::shared_ptr<DelayFrameTimer> DelayFrameAction(int frame, Action onComplete, UpdateAction onUpdate = {},
                                                             Owner autoDestroyOwner = {});
    static std::shared_ptr<LoopTimer> LoopAction(float interval, Action onComplete, UpdateAction onUpdate = {},
                                                 bool useRealTime = false, bool executeOnStart = false,
                                                 Owner autoDestroyOwner = {});
    static std::shared_ptr<LoopTimer> LoopAction(float interval, int loopCount, Action onComplete,
                                                 UpdateAction onUpdate = {}, Action onFinished = {},
                                                 bool useRealTime = false, bool executeOnStart = false,
                                                 Owner autoDestroyOwner = {});

    // The same timers, but out of reach of the three operations on all registered timers.
    static std::shared_ptr<DelayTimer> PersistenceDelayAction(float duration, Action onComplete,
                                                              UpdateAction onUpdate = {}, bool useRealTime = false,
                                                              Owner autoDestroyOwner = {});
    static std::shared_ptr<DelayFrameTimer> PersistenceDelayFrameAction(int frame, Action onComplete,
                                                                        UpdateAction onUpdate = {},
                                                                        Owner autoDestroyOwner = {});
    static std::shared_ptr<LoopTimer> PersistenceLoopAction(float interval, Action onComplete,
                                                            UpdateAction onUpdate = {}, bool useRealTime = false,
                                                            bool executeOnStart = false, Owner autoDestroyOwner = {});
    static std::shared_ptr<LoopTimer> PersistenceLoopAction(float interval, int loopCount, Action onComplete,
                                                            UpdateAction onUpdate = {}, Action onFinished = {},
                                                            bool useRealTime = false, bool executeOnStart = false,
                                                            Owner autoDestroyOwner = {});

    static void CancelAllRegisteredTimers();
    static void PauseAllRegisteredTimers();
    static void ResumeAllRegisteredTimers();
    // The timers that are registered and not yet done, persistent ones included.
    static int RegisteredCount();

    // These accept null.
    static void Restart(const std::shared_ptr<Timer>& timer);
    static void Cancel(const std::shared_ptr<Timer>& timer);
    static void Pause(const std::shared_ptr<Timer>& timer);
    static void Resume(const std::shared_ptr<Timer>& timer);

    virtual ~Timer() = default;

    // Runs again from zero, also when it is done; refused once its owner is gone.
    void Restart();
    void Cancel();
    void Pause();
    void Resume();

    float Duration() const { return duration; }
    bool IsCompleted() const { return isCompleted; }
    bool IsPaused() const { return _timeElapsedBeforePause.has_value(); }
    bool IsCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    bool IsOwnerDestroyed() const;
    bool IsDone() const { return isCompleted || IsCancelled() || IsOwnerDestroyed(); }

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    float GetRatioComplete() const { return GetTimeElapsed() / duration; }
    float GetRatioRemaining() const { return GetTimeRemaining() / duration; }

protected:
    // What every kind of timer is made from.
    struct Setup {
        bool isPersistence;
        float duration;
        Action onComplete;
        UpdateAction onUpdate;
        bool usesRealTime;
        Owner autoDestroyOwner;
    };

    explicit Timer(Setup setup);

    // World times are doubles: a float would no longer tell frames apart after some hours of play.
    virtual double GetWorldTime() const;
    virtual void Update();
    virtual void OnRestart() {}

    // The first half of every update. False when the timer must not go on, also because its own callback ended it.
    bool Advance();
    bool IsDue() const;

    float duration;
    bool isPersistence;
    bool isCompleted = false;
    bool usesRealTime;
    Action _onComplete;
    UpdateAction _onUpdate;
    double _startTime = 0;

private:
    friend class TimerManager;

    template <typename Kind>
    static std::shared_ptr<Kind> DelayActionInternal(Setup setup);
    static std::shared_ptr<LoopTimer> LoopActionInternal(Setup setup, std::optional<int> loopCount, Action onFinished,
                                                         bool executeOnStart);

    bool _isInManager = false;
    double _lastUpdateTime = 0;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    mutable std::optional<float> _timeElapsedBeforeAutoDestroy;
    Owner _autoDestroyOwner;
};

// Completes once, after a number of seconds.
class DelayTimer final : public Timer {
public:
    using Timer::Restart;
    void Restart(float newDuration) { Restart(newDuration, usesRealTime); }
    void Restart(bool newUseRealTime) { Restart(duration, newUseRealTime); }
    void Restart(float newDuration, bool newUseRealTime);
    void Restart(float newDuration, Action newOnComplete, UpdateAction newOnUpdate, bool newUseRealTime);

private:
    friend class Timer;
    using Timer::Timer;
};

// Completes once, after a number of frames.
class DelayFrameTimer final : public Timer {
public:
    using Timer::Restart;
    void Restart(int newFrame);
    void Restart(int newFrame, Action newOnComplete, UpdateAction newOnUpdate);

private:
    friend class Timer;
    using Timer::Timer;

    double GetWorldTime() const override;
};

// Fires at an interval, without end or a number of times. Cycles missed in a long frame are caught up one a frame.
class LoopTimer final : public Timer {
public:
    using Timer::Restart;
    void Restart(float newInterval, Action newOnComplete, UpdateAction newOnUpdate, bool newUsesRealTime,
                 bool newExecuteOnStart);
    void Restart(float newInterval, std::optional<int> newLoopCount, Action newOnComplete, UpdateAction newOnUpdate,
                 Action newOnFinished, bool newUsesRealTime, bool newExecuteOnStart);

private:
    friend class Timer;
    using Timer::Timer;

    void Update() override;
    void OnRestart() override;
    void OnComplete();

    bool _executeOnStart = false;
    std::optional<int> _loopCount;
    Action _onFinished;
    int _timer = 0;
};

// The factories of Timer with the owner first, for timers that belong to a component.
namespace TimerExtensions {

using Action = Timer::Action;
using UpdateAction = Timer::UpdateAction;

std::shared_ptr<DelayTimer> DelayAction(Owner owner, float duration, Action onComplete, UpdateAction onUpdate = {},
                                        bool useRealTime = false);
std::shared_ptr<DelayFrameTimer> DelayFrameAction(Owner owner, int frame, Action onComplete,
                                                  UpdateAction onUpdate = {});
std::shared_ptr<LoopTimer> LoopAction(Owner owner, float interval, Action onComplete, UpdateAction onUpdate = {},
                                      bool useRealTime = false, bool executeOnStart = false);
std::shared_ptr<LoopTimer> LoopAction(Owner owner, float interval, int count, Action onComplete,
                                      UpdateAction onUpdate = {}, Action onFinished = {}, bool useRealTime = false,
                                      bool executeOnStart = false);

std::shared_ptr<DelayTimer> PersistenceDelayAction(Owner owner, float duration, Action onComplete,
                                                   UpdateAction onUpdate = {}, bool useRealTime = false);
std::shared_ptr<DelayFrameTimer> PersistenceDelayFrameAction(Owner owner, int frame, Action onComplete,
                                                             UpdateAction onUpdate = {});
std::shared_ptr<LoopTimer> PersistenceLoopAction(Owner owner, float interval, Action onComplete,
                                                 UpdateAction onUpdate = {}, bool useRealTime = false,
                                                 bool executeOnStart = false);
std::shared_ptr<LoopTimer> PersistenceLoopAction(Owner owner, float interval, int count, Action onComplete,
                                                 UpdateAction onUpdate = {}, Action onFinished = {},
                                                 bool useRealTime = false, bool executeOnStart = false);

}  // namespace TimerExtensions

}  // namespace kelvario
