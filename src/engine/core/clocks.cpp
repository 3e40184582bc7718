/*
 * Keeps the game's frame time and the time of day. Time::Advance is called once a frame, moves a
 * scaled and a real clock, and tells how many fixed steps the frame owes. WallClock reads the
 * system clock until MakeVirtual is called; after that its time moves only through its own
 * Advance.
 */
#include "engine/core/clocks.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/numbers.h"
#include "engine/core/run_state.h"

namespace kelvario::Time {
namespace {

constexpr double kFixedStepsPerSecond = 50.0;

// Sixty sixtieths add up to a hair under one second; without this slack that second would lack its last step.
constexpr double kStepSlack = 1e-6;

struct FrameTime {
    static constexpr bool kEndsLast = true;

    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    double now = 0.0;
    double realNow = 0.0;
    // The part of a step carried over to later frames.
    double owedSteps = 0.0;
    std::int64_t frameCount = 0;
};

}  // namespace

float Delta() {
    return RunState<FrameTime>().delta;
}

float RealDelta() {
    return RunState<FrameTime>().realDelta;
}

double Now() {
    return RunState<FrameTime>().now;
}

double RealNow() {
    return RunState<FrameTime>().realNow;
}

std::int64_t FrameCount() {
    return RunState<FrameTime>().frameCount;
}

float Scale() {
    return RunState<FrameTime>().scale;
}

void SetScale(float scale) {
    // A scale of 0 halts Now and the fixed steps while real time runs on; a negative one counts as
    // 0.
    RunState<FrameTime>().scale = std::max(0.0f, scale);
}

int Advance(double realDelta) {
    FrameTime& time = RunState<FrameTime>();
    // The cap holds for game time only, so a long stall does not bring a burst of fixed steps, yet
    // RealNow still counts all of it.
    const double delta = std::min<double>(realDelta, kMaxDelta) * time.scale;
    time.delta = static_cast<float>(delta);
    time.realDelta = static_cast<float>(realDelta);
    time.now += delta;
    time.realNow += realDelta;
    ++time.frameCount;

    time.owedSteps += delta * kFixedStepsPerSecond;
    const int steps = Numbers::ToInt(time.owedSteps + kStepSlack);
    // At scale 1, a frame of 0.05 seconds owes 2.5 steps: 2 run now and 0.5 waits, so the next
    // such frame runs 3. A step granted through the slack leaves a tiny negative rest, so nothing
    // is gained over time.
    time.owedSteps -= steps;
    return steps;
}

}  // namespace kelvario::Time

namespace kelvario::WallClock {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

struct VirtualClock {
    static constexpr bool kEndsLast = true;

    std::atomic<bool> inUse = false;
    // Finer than the milliseconds given out, so that short frames add up: sixty of 16667
    // microseconds make 1.00002 seconds, where sixty of 17 milliseconds would make 1.02.
    std::atomic<std::int64_t> microseconds = 0;
};

}  // namespace

std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    if (IsVirtual()) {
        return RunState<VirtualClock>().microseconds / 1000;
    }
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t UnixSeconds() {
    return UnixMilliseconds() / 1000;
}

std::int64_t LocalOffsetSeconds() {
    const std::time_t now = UnixSeconds();
    std::tm local{};
    // Seconds east of UTC, such as 7200 for two hours ahead, with daylight saving as it stands at
    // that moment. The moment follows the virtual clock when that is in use.
    return localtime_r(&now, &local) ? local.tm_gmtoff : 0;
}

void MakeVirtual(std::int64_t unixSeconds) {
    VirtualClock& clock = RunState<VirtualClock>();
    // Set before inUse, so a thread that sees the virtual clock in use also finds its time.
    clock.microseconds = unixSeconds * kMicrosecondsPerSecond;
    clock.inUse = true;
}

bool IsVirtual() {
    return RunState<VirtualClock>().inUse;
}

void Advance(double seconds) {
    RunState<VirtualClock>().microseconds += Numbers::ToInt<std::int64_t>(std::round(seconds * kMicrosecondsPerSecond));
}

}  // namespace kelvario::WallClock
