/*
 * Gives the weak handles their operations. Setters and controls pass a small change to Apply,
 * which locks the Timeline, runs the change if it is still alive, and returns a handle for
 * chaining. Sequence works out a start time from the end or last start of its SequenceTimeline and
 * hands the tween over to it. TweenSlot adds one rule to assignment: the tween it held is killed
 * first, unless it is the same one.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"

namespace kelvario {

// A killed time line can still be locked until the runner drops it from its list, so a successful
// lock is not enough and IsAlive is asked too.
std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = m_Timeline.lock();
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

template <class Change>
Tween Tween::Apply(Change change) const {
    Tween self = *this;  // A callback may destroy whatever holds this handle.
    // The shared pointer lives until the change is done, so a time line that is killed by its own
    // callback is not freed in the middle of its method.
    if (const auto timeline = Lock()) {
        change(*timeline);
    }
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return Apply([&](Timeline& timeline) {
        timeline.options.ease = ease;
        // ShowInLoop prefers a curve whenever there is one, so an old curve would hide the ease
        // set here.
        timeline.options.curve.reset();
    });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return Apply([&](Timeline& timeline) {
        // Any negative count becomes kForever, the one value that IsAtEnd compares with. A count
        // of 0 is stored as it is but plays as one loop, since Duration and Seek raise it to 1.
        timeline.options.loops = count < 0 ? kForever : count;
        timeline.options.loopMode = mode;
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Apply([&](Timeline& timeline) { timeline.options.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Apply([&](Timeline& timeline) { timeline.options.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetRelative() const {
    return Apply([&](Timeline& timeline) { timeline.options.isRelative = true; });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Apply([&](Timeline& timeline) { timeline.options.isUnscaled = unscaled; });
}

Tween Tween::SetTick(TweenTick tick) const {
    return Apply([&](Timeline& timeline) { timeline.options.tick = tick; });
}

Tween Tween::SetOwner(Owner owner) const {
    // Timeline::IsAlive asks this owner, so from now on the tween ends with the new owner and no
    // longer with the old one.
    return Apply([&](Timeline& timeline) { timeline.options.owner = std::move(owner); });
}

Tween Tween::SetReusable() const {
    return Apply([&](Timeline& timeline) { timeline.options.isReusable = true; });
}

Tween Tween::OnStart(std::function<void()> action) const {
    return Apply([&](Timeline& timeline) { timeline.options.onStart = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
    return Apply([&](Timeline& timeline) { timeline.options.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Apply([&](Timeline& timeline) { timeline.options.onComplete = std::move(action); });
}

Tween Tween::OnKill(std::function<void()> action) const {
    return Apply([&](Timeline& timeline) { timeline.options.onKill = std::move(action); });
}

bool Tween::IsAlive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto timeline = Lock();
    return timeline && timeline->IsPlaying();
}

bool Tween::IsComplete() const {
    const auto timeline = Lock();
    return timeline && timeline->IsComplete();
}

float Tween::Duration() const {
    const auto timeline = Lock();
    return timeline ? timeline->Duration() : 0;
}

void Tween::Pause() const {
    Apply([&](Timeline& timeline) { timeline.Pause(); });
}

void Tween::Play() const {
    Apply([&](Timeline& timeline) { timeline.Play(false); });
}

void Tween::PlayBackwards() const {
    Apply([&](Timeline& timeline) { timeline.Play(true); });
}

void Tween::Restart() const {
    Apply([&](Timeline& timeline) { timeline.Restart(); });
}

void Tween::Complete(bool withCallbacks) const {
    Apply([&](Timeline& timeline) { timeline.Complete(withCallbacks); });
}

void Tween::await_suspend(Routine::Frame frame) const {
    // The waker runs when the tween finishes or is killed. Apply adds nothing for a tween that is
    // gone, and such a frame would never be woken; await_ready prevents this by not suspending for
    // a tween that is gone or complete.
    Apply([&](Timeline& timeline) { timeline.AddWaiter(Routines::Waker(frame)); });
}

void Tween::Kill(bool complete) const {
    Apply([&](Timeline& timeline) {
        // Complete runs onComplete and, for a tween that is not reusable, already kills it. The
        // Kill below then finds it dead and does not run onKill a second time. It is still needed
        // for reusable, endless and nested tweens.
        if (complete) {
            timeline.Complete(false);
        }
        timeline.Kill();
    });
}

// The runner holds the shared pointer and this handle only a weak one, so the sequence plays on
// after the handle is destroyed.
Sequence::Sequence(Owner owner) : Tween(TweenRunner::Start(std::move(owner), std::make_shared<SequenceTimeline>())) {}

std::shared_ptr<SequenceTimeline> Sequence::LockSequence() const {
    return std::dynamic_pointer_cast<SequenceTimeline>(Lock());
}

Sequence Sequence::Append(const Tween& tween) const {
    const auto sequence = LockSequence();
    // With tweens of 0.4 and 0.2 seconds appended in turn, the second starts at 0.4 and End
    // becomes 0.6. The 0 for a lost sequence is never used as a time, because Insert then kills
    // the tween.
    return Insert(sequence ? sequence->End() : 0, tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = LockSequence();
    return Insert(sequence ? sequence->LastStart() : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto sequence = LockSequence();
    const auto timeline = tween.Lock();
    if (!sequence) {
        // Left alive, the tween would play by itself at once, outside the order it was meant for.
        tween.Kill();
    } else if (timeline && timeline != sequence && !timeline->IsNested()) {
        sequence->Insert(std::max(atSeconds, 0.0f), timeline);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = LockSequence()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    const auto sequence = LockSequence();
    return InsertCallback(sequence ? sequence->End() : 0, std::move(action));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> action) const {
    if (const auto sequence = LockSequence()) {
        sequence->InsertCallback(std::max(atSeconds, 0.0f), std::move(action));
    }
    return *this;
}

TweenSlot& TweenSlot::operator=(const Tween& next) {
    // Live time lines are compared, so storing the result of a setter called on this slot's own
    // tween does not kill it.
    if (Lock() != next.Lock()) {
        Kill();
    }
    Tween::operator=(next);
    return *this;
}

}  // namespace kelvario
