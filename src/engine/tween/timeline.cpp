/*
 * Moves a play head over a delay and a number of loops, and turns its position into the progress
 * that Show paints. Advance, Complete and SeekNested go through Seek, which plays out the loops it
 * crosses and runs callbacks by way of a Pass. The steps after a callback ask that Pass whether
 * the move still counts. A SequenceTimeline hands the same Pass down to its entries, so restarting
 * the outermost time line from a callback deep inside ends the whole move.
 */
#include "engine/tween/timeline.h"

#include "engine/core/guarded.h"
#include "engine/core/math.h"

namespace kelvario {
namespace {

// Frame times are sums of inexact steps; without the slack a tween of n frames could last n + 1.
constexpr float kTimeSlack = 1e-5f;

}  // namespace

Timeline::Pass::Pass(const Timeline& root, bool withCallbacks)
    : m_Root(root), m_Revision(root.m_Revision), m_WithCallbacks(withCallbacks) {}

Timeline::Pass Timeline::Pass::Silent() const {
    Pass silent = *this;
    silent.m_WithCallbacks = false;
    return silent;
}

void Timeline::Pass::Call(std::function<void()> action) const {
    if (action && m_WithCallbacks && !IsOver()) {
        Guarded(action);
    }
}

float Timeline::Duration() const {
    return options.delay + LoopDuration() * static_cast<float>(std::max(options.loops, 1));
}

bool Timeline::IsAtEnd(double time) const {
    return options.loops != Tween::kForever && time >= Duration() - kTimeSlack;
}

void Timeline::Advance(float seconds) {
    const Pass pass(*this, true);
    m_Time = std::max(0.0, m_Time + (m_IsBackwards ? -seconds : seconds));
    Seek(m_Time, pass);
    // An onUpdate may have called Complete, which has finished the tween already; going on would
    // run Finish again, and with it the onComplete of a reusable tween.
    if (pass.IsOver()) {
        return;
    }
    if (m_IsBackwards) {
        m_IsPaused = m_Time <= 0;
    } else if (IsAtEnd(m_Time)) {
        Finish();
    }
}

void Timeline::Seek(double time, const Pass& pass) {
    if (time < options.delay - kTimeSlack) {
        Rewind(pass);
        return;
    }
    if (!std::exchange(m_HasBegun, true)) {
        pass.Call(options.onStart);
    }
    // These values stand for the very end and for loops of no length, which must not be divided
    // by. With a delay of 1 and three loops of 2, time 4 gives 1.5 loops done: loop 1 at share
    // 0.5. Time 7 keeps loop 2 at share 1, where the division would give loop 3 at share 0.
    long loop = std::max(options.loops, 1) - 1;
    float share = 1;
    if (!IsAtEnd(time) && LoopDuration() > 0) {
        const double loopsDone = std::max(0.0, time - options.delay) / LoopDuration();
        loop = static_cast<long>(loopsDone);
        share = static_cast<float>(loopsDone - static_cast<double>(loop));
    }
    while (m_Loop < loop && !pass.IsOver()) {
        LeaveLoop(pass);
    }
    if (!pass.IsOver()) {
        m_Loop = loop;
        ShowInLoop(share, pass);
        pass.Call(options.onUpdate);
    }
}

// Plays the loop out, so that none of its callbacks is skipped by a long frame.
void Timeline::LeaveLoop(const Pass& pass) {
    ShowInLoop(1, pass);
    if (pass.IsOver()) {
        return;
    }
    ++m_Loop;
    // Undoing clears isReached in a sequence, so its callbacks run again in the next loop. A yoyo
    // is not undone, because its next loop starts where this one ended.
    if (options.loopMode == LoopMode::Restart) {
        Undo(pass.Silent());
    }
}

void Timeline::ShowInLoop(float share, const Pass& pass) {
    const bool isOnTheWayBack = options.loopMode == LoopMode::Yoyo && m_Loop % 2 == 1;
    const float time = isOnTheWayBack ? 1 - share : share;
    Show(options.curve ? options.curve->Evaluate(time) : Evaluate(options.ease, time), pass);
}

void Timeline::Rewind(const Pass& pass) {
    m_Loop = 0;
    m_IsComplete = false;
    // Seek comes here on each move within the delay. Without the m_HasBegun test, Undo would make
    // a ValueTimeline read its start value before the delay has passed.
    if (std::exchange(m_HasBegun, false) && IsAlive()) {
        Undo(pass.Silent());
    }
}

void Timeline::Play(bool backwards) {
    m_IsPaused = false;
    m_IsBackwards = backwards;
    m_IsComplete = m_IsComplete && !backwards;
}

void Timeline::Restart() {
    ++m_Revision;
    m_Time = 0;
    Play(false);
    Rewind(Pass(*this, false));
}

void Timeline::Complete(bool withCallbacks) {
    if (m_IsComplete || m_IsNested || options.loops == Tween::kForever) {
        return;
    }
    ++m_Revision;
    const Pass pass(*this, withCallbacks);
    Seek(Duration(), pass);
    if (!pass.IsOver()) {
        Finish();
    }
}

void Timeline::Finish() {
    m_Time = Duration();
    // Set before the callback runs, because Restart and a backwards Play clear it, and the test
    // below depends on seeing that.
    m_IsComplete = true;
    Pass(*this, true).Call(options.onComplete);
    if (!m_IsComplete) {
        return;  // The callback has restarted it.
    }
    if (options.isReusable) {
        WakeWaiters();
    } else {
        Kill();
    }
}

void Timeline::Kill() {
    const bool wasAlive = IsAlive();
    m_IsKilled = true;
    if (wasAlive && options.onKill) {
        Guarded(options.onKill);
    }
    WakeWaiters();
}

void Timeline::WakeWaiters() {
    // The list is emptied first: a woken routine may wait for this time line again, which must not
    // change the vector being walked.
    for (const auto& wake : std::exchange(m_Waiters, {})) {
        wake();
    }
}

void Timeline::Nest() {
    m_IsNested = true;
    // A sequence must have an end.
    options.loops = std::max(options.loops, 1);
}

void Timeline::SeekNested(float time, const Pass& pass) {
    const bool isAtEnd = IsAtEnd(time);
    // A finished entry is left alone while the sequence runs on, so its onUpdate and onComplete do
    // not repeat each frame. A seek to before its end clears m_IsComplete, and it can complete
    // again.
    if (!IsAlive() || (isAtEnd && m_IsComplete)) {
        return;
    }
    Seek(time, pass);
    if (!pass.IsOver()) {
        m_IsComplete = isAtEnd;
        pass.Call(isAtEnd ? options.onComplete : nullptr);
    }
}

void ValueTimeline::Show(float progress, const Pass& /*pass*/) {
    if (!m_Paint) {
        m_Paint = m_Begin(options.isRelative);
    }
    m_Paint(progress);
}

void SequenceTimeline::Insert(float at, std::shared_ptr<Timeline> timeline) {
    timeline->Nest();
    m_LastStart = at;
    m_End = std::max(m_End, at + timeline->Duration());
    Add({at, std::move(timeline), nullptr});
}

void SequenceTimeline::InsertCallback(float at, std::function<void()> action) {
    // m_LastStart stays as it is, so a Join after a callback still lines up with what came before
    // the callback.
    m_End = std::max(m_End, at);
    Add({at, nullptr, std::move(action)});
}

void SequenceTimeline::AppendInterval(float seconds) {
    m_LastStart = m_End;
    m_End += std::max(seconds, 0.0f);
}

void SequenceTimeline::Add(Entry entry) {
    // Sums of durations are inexact: what was meant to start together stays in the order it was added.
    const auto place = std::ranges::upper_bound(m_Entries, entry.start + kTimeSlack, {}, &Entry::start);
    m_Entries.insert(place, std::move(entry));
}

void SequenceTimeline::Show(float progress, const Pass& pass) {
    const float time = Clamp01(progress) * m_End;
    // When time has moved back, later entries are undone before the earlier ones are shown, so the
    // earlier ones have the last word on a value that both change.
    UndoAfter(time + kTimeSlack, pass);
    for (std::size_t i = 0; i < m_Entries.size() && !pass.IsOver(); ++i) {
        Entry& entry = m_Entries[i];
        if (entry.start > time + kTimeSlack) {
            break;
        }
        const bool isNew = !std::exchange(entry.isReached, true);
        if (entry.timeline) {
            entry.timeline->SeekNested(std::max(0.0f, time - entry.start), pass);
        } else if (isNew) {
            pass.Call(entry.callback);
        }
    }
}

void SequenceTimeline::Undo(const Pass& pass) {
    UndoAfter(-1, pass);
}

// Latest first, so that a value ends up as the earliest of its tweens found it.
void SequenceTimeline::UndoAfter(float time, const Pass& pass) {
    for (std::size_t i = m_Entries.size(); i > 0 && m_Entries[i - 1].start > time; --i) {
        Entry& entry = m_Entries[i - 1];
        if (std::exchange(entry.isReached, false) && entry.timeline) {
            entry.timeline->Rewind(pass);
        }
    }
}

}  // namespace kelvario
