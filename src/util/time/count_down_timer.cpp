/*
 * Counts down with a repeating one-second LoopTimer that lowers RemainTime and then calls Tick,
 * which informs the listeners and ends the countdown at 0. Listeners may cancel, restart or
 * destroy the timer while they are being called, so the code checks its own state again after an
 * emit.
 */
#include "util/time/count_down_timer.h"

#include "engine/core/clocks.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr float kTickSeconds = 1;
constexpr double kShortestRecallSeconds = 0.9;

}  // namespace

CountDownTimer::CountDownTimer(std::int64_t remainTime, std::function<void()> onCountdownEnd,
                               std::function<void(std::int64_t)> onCountDown)
    : RemainTime(remainTime) {
    if (onCountdownEnd) {
        OnCountdownEnd.Connect(this, std::move(onCountdownEnd));
    }
    if (onCountDown) {
        OnCountdown.Connect(this, std::move(onCountDown));
    }
}

CountDownTimer::~CountDownTimer() = default;

void CountDownTimer::CountDown(std::int64_t remainTime) {
    if (remainTime <= 0) {
        RemainTime = 0;
        const Owner self = this;
        OnCountdown.Emit(0);
        // IsAlive must come first, since a listener may have destroyed this object. The time is
        // tested again because the listener may have started a new countdown.
        if (self.IsAlive() && IsTimeOver()) {
            End();
        }
        return;
    }
    // The ticker is in place before the first tick, so that a listener of that tick can cancel it.
    if (_timer) {
        _timer->Restart();
    } else {
        const auto countOneSecond = [this] {
            --RemainTime;
            Tick();
        };
        _timer = Timer::LoopAction(kTickSeconds, countOneSecond, {}, true, false, this);
    }
    RemainTime = remainTime;
    Tick();
}

void CountDownTimer::Cancel() {
    Timer::Cancel(_timer);
}

void CountDownTimer::ClearListener() {
    OnCountdown.Clear();
    OnCountdownEnd.Clear();
}

void CountDownTimer::Tick() {
    const Owner self = this;
    // The limit holds back the signal, not the count: two ticks 0.5 seconds apart lower RemainTime
    // by two but emit once. The end is still noticed below.
    if (Time::Now() - lastRecallTime >= kShortestRecallSeconds) {
        lastRecallTime = Time::Now();
        OnCountdown.Emit(RemainTime);
    }
    // A listener that cancelled during the emit must not get the end signal as well.
    if (self.IsAlive() && IsTimeOver() && !_timer->IsCancelled()) {
        End();
    }
}

void CountDownTimer::End() {
    RemainTime = 0;
    // Cancelling comes before the signal, so that a countdown restarted by a listener keeps
    // running. The emit stays last because a listener may destroy this object.
    Cancel();
    OnCountdownEnd.Emit();
}

}  // namespace kelvario
