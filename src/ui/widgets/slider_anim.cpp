/*
 * Animates a slider by tweening a running total of laps and showing the part of it that falls
 * within the current lap. SetProgress starts the tween, whose steps go through SetValue to be
 * folded into the bar's range. The stored totals outlive the run, so the next one can tell what
 * was left.
 */
#include "ui/widgets/slider_anim.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"

namespace kelvario {
namespace {

constexpr float kWholeLapTolerance = 1e-6f;

}  // namespace

KV_REGISTER_COMPONENT(SliderAnim);

SliderAnim* SliderAnim::Get(Slider* slider) {
    return slider ? &slider->Object().GetOrAddComponent<SliderAnim>() : nullptr;
}

Slider& SliderAnim::GetSlider() const {
    return *Handle<Slider>(Object().GetComponent<Slider>());
}

float SliderAnim::Value() const {
    return GetSlider().Value();
}

void SliderAnim::ForceSetValue(float value) {
    mTween.Kill();
    SetValue(value, true);
}

void SliderAnim::SetValue(float value, bool stayMax) {
    if (value >= 1) {
        const float lap = std::fmod(value, 1.0f);
        // With stayMax, 2.0 leaves a remainder of 0 and shows as 1; 2.25 shows as 0.25 either way.
        value = stayMax && lap < kWholeLapTolerance ? 1 : lap;
    }
    GetSlider().SetValue(value);
}

void SliderAnim::SetProgress(float endValue, std::optional<float> startValue, float duration,
                             std::function<void()> onComplete, bool stayMax) {
    // Must be read before both totals are overwritten. A run to 2.25 cut off at 0.5 owes 2 - 0 = 2
    // laps, so a new end of 0.4 becomes 2.4.
    const float unshownLaps = std::floor(mEndValue) - std::floor(mCurValue);
    mEndValue = std::max(0.0f, unshownLaps) + endValue;
    mCurValue = startValue.value_or(Value());
    const auto show = [this, stayMax](double value) {
        mCurValue = static_cast<float>(value);
        SetValue(mCurValue, stayMax);
    };
    mTween = Tweens::Value(this, mCurValue, mEndValue, duration, show).SetUnscaled().OnComplete(std::move(onComplete));
}

}  // namespace kelvario
