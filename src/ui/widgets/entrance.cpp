/*
 * Lets the object fade in, and if set also grow or slide into place, each time it is enabled. The
 * scale and move tweens take the current pose as their target, and the object is then put in its
 * starting pose.
 */
#include "ui/widgets/entrance.h"

#include "engine/render/canvas.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"

namespace kelvario {
namespace {

constexpr float kFadeSeconds = 0.12f;
constexpr float kMoveSeconds = 0.24f;

}  // namespace

KV_REGISTER_COMPONENT(Entrance);

void Entrance::Bind(Fields& fields) {
    fields("scale", m_FromScale);
    fields("offset", m_Offset);
}

void Entrance::OnCreate() {
    Object().GetOrAddComponent<CanvasGroup>();
}

void Entrance::OnEnable() {
    SceneObject& object = Object();
    auto& group = object.GetOrAddComponent<CanvasGroup>();
    group.SetAlpha(0);
    const Sequence motion = Sequence(this).Append(Tweens::Fade(group, 1, kFadeSeconds));
    if (m_FromScale != 1) {
        // The target is read before the scale is changed; the other way round the object would
        // stay at its starting size.
        motion.Join(Tweens::Scale(object, object.LocalScale(), kMoveSeconds).SetEase(Ease::OutBack));
        object.SetLocalScale(object.LocalScale() * m_FromScale);
    }
    if (m_Offset != Vec2{}) {
        motion.Join(Tweens::AnchoredMove(object, object.AnchoredPosition(), kMoveSeconds).SetEase(Ease::OutBack));
        object.SetAnchoredPosition(object.AnchoredPosition() + m_Offset);
    }
    m_Motion = motion.SetUnscaled();
}

}  // namespace kelvario
