#pragma once

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/easing.h"

namespace kelvario {

class SequenceTimeline;
class Timeline;

enum class LoopMode { Restart, Yoyo };

// When in a frame a tween advances: after the update hooks, after the late ones, or in whole fixed steps.
enum class TweenTick { Normal, Late, Fixed };

// Refers to a motion without keeping it alive; tweens.h makes them. A motion starts by itself, reads its start value
// when it really begins, and is gone when it completes, is killed or loses its owner. Every operation on a tween that
// is gone, or that never was, does nothing, and all of them may be called from the tween's own callbacks.
//
//     Tweens::Scale(_icon, 1.2f, 0.3f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopMode::Yoyo);
//     co_await Tweens::Fade(_label, 0, 0.25f);    // goes on when it completes or is killed
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : m_Timeline(std::move(timeline)) {}

    // OutQuad unless told otherwise; a sequence as a whole is Linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    // Each way of a yoyo counts as one loop.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // The end value is an amount to add to the start value.
    Tween SetRelative() const;
    // Runs on real time.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetTick(TweenTick tick) const;
    // Binds it to another owner than its target, for Tweens::KillAll too.
    Tween SetOwner(Owner owner) const;
    // Stays after it completes, to be restarted or played backwards.
    Tween SetReusable() const;

    // Each of these replaces the callback given before.
    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;
    // Also runs after the completion of a tween that is not reusable; never because the owner is gone.
    Tween OnKill(std::function<void()> action) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    // Only a reusable tween is ever seen complete.
    bool IsComplete() const;
    // With its delay and all its loops; an endless tween counts one loop.
    float Duration() const;

    void Pause() const;
    void Play() const;
    void PlayBackwards() const;
    // From the start values that it read the first time.
    void Restart() const;
    // Jumps to the end and runs OnComplete, and with `withCallbacks` also those inside a sequence that were still to
    // come. An endless tween cannot complete.
    void Complete(bool withCallbacks = false) const;
    // Leaves the values as they are, or with `complete` completes first.
    void Kill(bool complete = false) const;

    bool await_ready() const { return !IsAlive() || IsComplete(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

protected:
    friend class Sequence;
    friend class TweenSlot;

    // Null when the tween is gone.
    std::shared_ptr<Timeline> Lock() const;

private:
    template <class Change>
    Tween Apply(Change change) const;

    std::weak_ptr<Timeline> m_Timeline;
};

// Tweens and callbacks on one time line. A tween that is put in belongs to the sequence from then on, so set its
// options first. Build the sequence in the frame that makes it.
//
//     Sequence(this).Append(Tweens::Scale(card, 1.4f, 0.4f)).Join(Tweens::Fade(label, 1, 0.2f)).AppendInterval(0.1f)
//         .OnComplete([this] { ShowNext(); });
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with the tween that was put in last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> action) const;

private:
    std::shared_ptr<SequenceTimeline> LockSequence() const;
};

// Holds at most one running tween: assigning another kills the one before.
class TweenSlot : public Tween {
public:
    TweenSlot() = default;
    TweenSlot(const TweenSlot&) = delete;
    TweenSlot& operator=(const TweenSlot&) = delete;

    TweenSlot& operator=(const Tween& next);
};

}  // namespace kelvario
