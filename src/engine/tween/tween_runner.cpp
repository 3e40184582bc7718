/*
 * Holds the started time lines and advances those that are due in three phases of the frame: fixed
 * steps at Begin, normal ones at Animate, late ones at Layout. Start appends to the list, and Run
 * walks it in that order, then drops what has died or moved into a sequence.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/core/clocks.h"
#include "engine/core/frame_loop.h"
#include "engine/core/guarded.h"
#include "engine/core/run_state.h"

namespace kelvario {

TweenRunner::TweenRunner() {
    FrameLoop::Add(FramePhase::Begin, [this] { RunFixedSteps(); });
    FrameLoop::Add(FramePhase::Animate, [this] { Run(TweenTick::Normal, Time::Delta(), Time::RealDelta()); });
    FrameLoop::Add(FramePhase::Layout, [this] { Run(TweenTick::Late, Time::Delta(), Time::RealDelta()); });
}

Tween TweenRunner::Start(Owner owner, std::shared_ptr<Timeline> timeline) {
    timeline->options.owner = std::move(owner);
    return Tween(RunState<TweenRunner>().m_Timelines.emplace_back(std::move(timeline)));
}

std::vector<std::shared_ptr<Timeline>> TweenRunner::Alive() {
    // Works on a copy, so a caller may kill or start tweens while it walks the result.
    std::vector<std::shared_ptr<Timeline>> alive = RunState<TweenRunner>().m_Timelines;
    std::erase_if(alive, [](const auto& timeline) { return !timeline->IsAlive() || timeline->IsNested(); });
    return alive;
}

void TweenRunner::RunFixedSteps() {
    // The remainder is carried over: if the step were 0.02, a frame of 0.05 would run two steps
    // and leave 0.01 owed.
    for (m_FixedTimeOwed += Time::Delta(); m_FixedTimeOwed >= Time::kFixedDelta; m_FixedTimeOwed -= Time::kFixedDelta) {
        Run(TweenTick::Fixed, Time::kFixedDelta, Time::kFixedDelta);
    }
}

void TweenRunner::Run(TweenTick tick, float scaledSeconds, float realSeconds) {
    // What the callbacks start waits for the next pass.
    std::vector<std::shared_ptr<Timeline>> ended;  // Freed last: what their callbacks hold may start tweens.
    for (std::size_t i = 0, count = m_Timelines.size(); i < count; ++i) {
        // Refers to the time line itself, not to its place in the list, because a callback that
        // starts a tween may make the vector move its elements.
        Timeline& timeline = *m_Timelines[i];
        if (timeline.IsNested()) {
            ended.push_back(m_Timelines[i]);
            continue;
        }
        const bool isDue = timeline.IsAlive() && timeline.IsPlaying() && timeline.options.tick == tick;
        const float seconds = timeline.options.isUnscaled ? realSeconds : scaledSeconds;
        const bool hasFailed = isDue && !Guarded([&] { timeline.Advance(seconds); });
        if (hasFailed || !timeline.IsAlive()) {
            // For a time line whose owner is gone this skips onKill but still wakes the routines
            // waiting for it.
            timeline.Kill();
            ended.push_back(m_Timelines[i]);
        }
    }
    for (const auto& timeline : ended) {
        std::erase(m_Timelines, timeline);
    }
}

}  // namespace kelvario
