#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace kelvario {

class LoopTimer;

// Counts whole seconds down in real time: a countdown of n shows n at once and ends n seconds later. It stops when it
// is destroyed, and a listener may destroy or restart it.
class CountDownTimer : public Tracked {
public:
    // Starts nothing.
    explicit CountDownTimer(std::int64_t remainTime, std::function<void()> onCountdownEnd = {},
                            std::function<void(std::int64_t)> onCountDown = {});
    CountDownTimer(const CountDownTimer&) = delete;
    CountDownTimer& operator=(const CountDownTimer&) = delete;
    ~CountDownTimer();

    std::int64_t RemainTime;

    // Ticks reach their listeners at most once in 0.9 seconds of game time.
    Signal<std::int64_t> OnCountdown;
    Signal<> OnCountdownEnd;

    // Starts or restarts. A value of 0 or less ticks 0 and ends at once.
    void CountDown(std::int64_t remainTime);
    void StartCountDown() { CountDown(RemainTime); }

    // The remaining time and the listeners stay.
    void Cancel();
    void ClearListener();
    bool IsTimeOver() const { return RemainTime <= 0; }

private:
    void Tick();
    void End();

    std::shared_ptr<LoopTimer> _timer;
    double lastRecallTime = 0;
};

}  // namespace kelvario
