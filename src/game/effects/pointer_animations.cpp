/*
 * Shows the tutorial's pointers. Each one places itself from its payload and, once it is up, runs
 * to no clock of its own; only the arrow ends by itself, when its target is gone. The battery hint
 * is moved under its icon and Clean returns it, while the arrow is placed anew on each update as
 * long as it plays.
 */
#include "game/effects/pointer_animations.h"

#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "game/effects/battery.h"

namespace kelvario {
namespace {

constexpr float kDownDegrees = 180;
constexpr float kDownTolerance = 0.01F;

void ShowArrow(Animator& arrow, bool isShown) {
    arrow.SetEnabled(isShown);
    arrow.Object().SetActive(isShown);
}

}  // namespace

KV_REGISTER_COMPONENT(HoldGuideAnimation);
KV_REGISTER_COMPONENT(BatteryGuideAnimation);
KV_REGISTER_COMPONENT(ArrowGuideAnimation);

void HoldGuideAnimation::PlayAnimation(const std::any& userData) {
    if (const auto* info = PayloadOrComplete<DefaultAnimInfo>(userData)) {
        Object().SetWorldPosition(info->StartPos);
    }
}

void BatteryGuideAnimation::PlayAnimation(const std::any& userData) {
    const auto* icon = PayloadOf<Handle<SceneObject>>(userData);
    if (!icon || !*icon) {
        return;
    }
    // Read before the hint moves under the icon, since Clean needs the old parent.
    m_TsfParent = Object().Parent();
    Object().SetParent(icon->Get());
    Object().SetLocalPosition({});
    Object().SetLocalScale(1);
    if (auto* battery = Object().GetComponentInChildren<Battery>(true)) {
        battery->Init(true);
    }
}

void BatteryGuideAnimation::Clean() {
    if (const auto parent = std::exchange(m_TsfParent, nullptr)) {
        Object().SetParent(parent.Get());
    }
    EffectAnimation::Clean();
}

void ArrowGuideAnimation::Bind(Fields& fields) {
    EffectAnimation::Bind(fields);
    KV_FIELD(fields, arrowUp);
    KV_FIELD(fields, arrowDown);
}

void ArrowGuideAnimation::PlayAnimation(const std::any& userData) {
    const auto* info = PayloadOrComplete<ArrowAnimInfo>(userData);
    if (!info) {
        return;
    }
    m_TsfTarget = info->Tsf;
    // Degrees run clockwise from straight up, and the offset is taken off the target's position.
    // With a rotation of 180 and an offset of 100, m_Offset is (0, -100), so the arrow stands 100
    // above its target and points down.
    m_Offset = Vec2{std::sin(Radians(info->Rotation)), std::cos(Radians(info->Rotation))} * info->OffSet;

    // The picture is lit from above, so the arrow that points straight down is one of its own.
    const bool pointsDown = std::abs(info->Rotation - kDownDegrees) <= kDownTolerance;
    ShowArrow(*arrowUp, !pointsDown);
    ShowArrow(*arrowDown, pointsDown);
    if (pointsDown) {
        arrowDown->Play("jiantou_xia");
    } else {
        arrowUp->Object().SetLocalRotation(-info->Rotation);
        arrowUp->Play("jiantou_shang");
    }
    FollowTarget();
}

void ArrowGuideAnimation::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EffectAnimation::OnUpdate(elapseSeconds, realElapseSeconds);
    // Clean clears the target, and FollowTarget would take that for a destroyed one and complete
    // an effect that is not playing.
    if (IsPlaying()) {
        FollowTarget();
    }
}

void ArrowGuideAnimation::FollowTarget() {
    if (!m_TsfTarget) {
        OnComplete();
        return;
    }
    Object().SetActive(m_TsfTarget->IsActiveSelf());
    Object().SetWorldPosition(m_TsfTarget->WorldPosition() - m_Offset);
}

void ArrowGuideAnimation::Clean() {
    EffectAnimation::Clean();
    ShowArrow(*arrowUp, false);
    ShowArrow(*arrowDown, false);
    m_TsfTarget = nullptr;
}

}  // namespace kelvario
