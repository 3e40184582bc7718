/*
 * Runs one play of a pooled effect from request to completion. Init stores the request and either
 * starts the effect or leaves it hidden while OnUpdate counts down; the effect later ends itself
 * through OnComplete, which resets the state and reports over the event component. The waiting and
 * playing flags keep one play from starting or completing twice.
 */
#include "framework/animation/animation_base.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/base/framework.h"
#include "framework/event/event_component.h"

namespace kelvario {

void AnimationBase::Init(int id, float delay, std::function<void()> onAnimStart, std::any userData) {
    m_SerialId = id;
    m_Delay = delay;
    m_OnAnimStart = std::move(onAnimStart);
    m_UserData = std::move(userData);
    m_IsWaiting = true;
    if (delay <= 0) {
        PlayAnimation();
    } else {
        Object().SetActive(false);
    }
}

void AnimationBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    // A delay of 0.5 with updates of 0.25 reaches 0 on the second update, and the third one starts
    // the effect.
    if (m_Delay > 0) {
        m_Delay -= m_IsIgnoreTimeScale ? realElapseSeconds : elapseSeconds;
    } else if (m_IsWaiting) {
        PlayAnimation();
    }
}

void AnimationBase::Bind(Fields& fields) {
    KV_FIELD(fields, m_IsIgnoreTimeScale);
}

void AnimationBase::Clean() {
    m_Play.Renew();
    Tweens::KillAll(this);
    Tweens::KillAll(Object());
    m_Delay = 0;
    m_IsIgnoreTimeScale = false;
    m_IsWaiting = false;
    m_IsPlaying = false;
    m_UserData.reset();
    m_OnAnimStart = nullptr;
    Object().SetActive(false);
}

void AnimationBase::OnComplete(std::any userData) {
    if (!m_IsPlaying) {
        return;
    }
    m_IsPlaying = false;
    Clean();
    EventComponent* events = Framework::GetComponent<EventComponent>();
    if (!events) {
        Log::Fatal("cannot find event component.");
        return;
    }
    // Clean leaves the serial id alone, so the event still names this play.
    events->Fire(this, AnimationCompleteEventArgs::Create(m_SerialId, userData));
    events->Fire(this, SingleAnimationCompletedEvent::Create(TypeHash(typeid(*this)), std::move(userData)));
}

// The object is active before the effect begins, so that its routines run and an effect that completes at once stays
// hidden. The effect gets a copy of the payload, because completing clears the stored one.
void AnimationBase::PlayAnimation() {
    m_IsWaiting = false;
    if (const auto onAnimStart = std::exchange(m_OnAnimStart, nullptr)) {
        Guarded(onAnimStart);
    }
    // Set before the effect begins, since OnComplete ignores a call while this is false.
    m_IsPlaying = true;
    Object().SetActive(true);
    PlayAnimation(std::any(m_UserData));
}

}  // namespace kelvario
