#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace kelvario {

// What a Tween refers to: something that can show itself at any moment between its start and its end. One that stands
// alone is driven by the TweenRunner, one inside a sequence by that sequence. Only this folder uses it.
class Timeline {
public:
    struct Options {
        Owner owner;
        Ease ease = Ease::OutQuad;
        std::optional<Curve> curve;
        float delay = 0;
        int loops = 1;
        LoopMode loopMode = LoopMode::Restart;
        TweenTick tick = TweenTick::Normal;
        bool isRelative = false;
        bool isUnscaled = false;
        bool isReusable = false;
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onKill;
    };

    // One move of the play head. Any callback may kill, restart or complete what is playing; the move then stops.
    class Pass {
    public:
        Pass(const Timeline& root, bool withCallbacks);

        bool IsOver() const { return !m_Root.IsAlive() || m_Root.m_Revision != m_Revision; }
        Pass Silent() const;
        // Takes a copy, because the action may replace itself.
        void Call(std::function<void()> action) const;

    private:
        const Timeline& m_Root;
        unsigned m_Revision;
        bool m_WithCallbacks;
    };

    virtual ~Timeline() = default;

    bool IsAlive() const { return !m_IsKilled && options.owner.IsAlive(); }
    bool IsPlaying() const { return !m_IsPaused && !m_IsComplete; }
    bool IsComplete() const { return m_IsComplete; }
    bool IsNested() const { return m_IsNested; }
    float Duration() const;

    void Advance(float seconds);
    void Pause() { m_IsPaused = true; }
    void Play(bool backwards);
    void Restart();
    void Complete(bool withCallbacks);
    void Kill();
    void AddWaiter(std::function<void()> wake) { m_Waiters.push_back(std::move(wake)); }

    // For the sequence that takes it in.
    void Nest();
    void SeekNested(float time, const Pass& pass);
    void Rewind(const Pass& pass);

    Options options;

protected:
    virtual float LoopDuration() const = 0;
    // `progress` runs from 0 to 1 over one loop, and is eased already.
    virtual void Show(float progress, const Pass& pass) = 0;
    // Back to how things were before the start.
    virtual void Undo(const Pass& pass) = 0;

private:
    bool IsAtEnd(double time) const;
    void Seek(double time, const Pass& pass);
    void LeaveLoop(const Pass& pass);
    void ShowInLoop(float share, const Pass& pass);
    void Finish();
    void WakeWaiters();

    double m_Time = 0;
    long m_Loop = 0;
    unsigned m_Revision = 0;
    bool m_HasBegun = false;
    bool m_IsPaused = false;
    bool m_IsBackwards = false;
    bool m_IsComplete = false;
    bool m_IsKilled = false;
    bool m_IsNested = false;
    std::vector<std::function<void()>> m_Waiters;
};

// Changes one value.
class ValueTimeline final : public Timeline {
public:
    using Painter = std::function<void(float progress)>;
    // Reads the start value; called once, when the tween first begins.
    using Begin = std::function<Painter(bool isRelative)>;

    ValueTimeline(float seconds, Begin begin) : m_Seconds(seconds > 0 ? seconds : 0), m_Begin(std::move(begin)) {}

private:
    float LoopDuration() const override { return m_Seconds; }
    void Show(float progress, const Pass& pass) override;
    void Undo(const Pass& pass) override { Show(0, pass); }

    float m_Seconds;
    Begin m_Begin;
    Painter m_Paint;
};

// Plays other time lines and callbacks, each from its own moment.
class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline() { options.ease = Ease::Linear; }

    float End() const { return m_End; }
    float LastStart() const { return m_LastStart; }
    void Insert(float at, std::shared_ptr<Timeline> timeline);
    void InsertCallback(float at, std::function<void()> action);
    void AppendInterval(float seconds);

private:
    struct Entry {
        float start = 0;
        std::shared_ptr<Timeline> timeline;
        std::function<void()> callback;
        bool isReached = false;
    };

    float LoopDuration() const override { return m_End; }
    void Show(float progress, const Pass& pass) override;
    void Undo(const Pass& pass) override;
    void Add(Entry entry);
    void UndoAfter(float time, const Pass& pass);

    std::vector<Entry> m_Entries;  // by start, then in the order they were added
    float m_End = 0;
    float m_LastStart = 0;
};

}  // namespace kelvario
