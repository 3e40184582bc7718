/*
 * Builds a two-step scale animation: up to 1.15 in 1/12 second, then back to 1 in another.
 */
#include "ui/widgets/stamp.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace kelvario {
namespace {

constexpr float kOvershoot = 1.15f;
constexpr float kStepSeconds = 1.0f / 12;

}  // namespace

Sequence Stamp(SceneObject& mark) {
    // Set at once, so that the mark does not show at its old size before the first step.
    mark.SetLocalScale(0);
    return Sequence(mark)
        .Append(Tweens::Scale(mark, kOvershoot, kStepSeconds).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(mark, 1, kStepSeconds).SetEase(Ease::InOutSine));
}

}  // namespace kelvario
