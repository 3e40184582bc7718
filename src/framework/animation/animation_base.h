#pragma once

#include <any>
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/animation/animation_events.h"

namespace kelvario {

// The payload of the many effects that fly from one place to another.
struct DefaultAnimInfo {
    Vec2 StartPos{};
    Vec2 EndPos{};
    std::any UserData{};

    static DefaultAnimInfo Create(Vec2 start, Vec2 end, std::any userData = {}) {
        return {start, end, std::move(userData)};
    }
};

// An effect as the AnimationManager sees it.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual int SerialId() const = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnRecycle() = 0;
};

// A short effect on top of the screens, on the root of its template. It waits out its delay hidden, plays, and calls
// OnComplete when it is done; its instance then serves the next request for the same effect.
class AnimationBase : public Component, public IAnimation {
public:
    int SerialId() const final { return m_SerialId; }
    bool IsPlaying() const { return m_IsPlaying; }

    // Starts at once when there is no delay.
    virtual void Init(int id, float delay, std::function<void()> onAnimStart, std::any userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnRecycle() override { Clean(); }

    void Bind(Fields& fields) override;

protected:
    // The owner for the tweens, timers and routines of one play: Clean ends whatever is bound to it.
    Owner ThisPlay() const { return m_Play; }

    // The effect itself.
    virtual void PlayAnimation(const std::any& userData) = 0;

    // Hides the effect and ends its own tweens and the work bound to ThisPlay. It runs at the completion and again at
    // the recycling; an override calls it and must bear both.
    virtual void Clean();

    // Cleans, and queues the two completion events with this payload. Only the first call of a play counts.
    void OnComplete(std::any userData = {});

    // The delay counts real time.
    bool m_IsIgnoreTimeScale = false;
    std::any m_UserData;

private:
    void PlayAnimation();

    Lifetime m_Play;
    int m_SerialId = 0;
    bool m_IsWaiting = false;
    bool m_IsPlaying = false;
    float m_Delay = 0;
    std::function<void()> m_OnAnimStart;
};

}  // namespace kelvario
