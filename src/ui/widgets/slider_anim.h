#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kelvario {

class Slider;

// Runs the slider on its object through any number of laps: a progress of 2.25 fills it twice and stops at a quarter.
// With `stayMax` a whole number shows as a full bar instead of an empty one.
class SliderAnim final : public Component {
public:
    // The one on the slider's object, added if it is missing; null without a slider.
    static SliderAnim* Get(Slider* slider);

    Slider& GetSlider() const;
    float Value() const;
    void ForceSetValue(float value);
    void SetValue(float value, bool stayMax);
    // Laps that an interrupted run has not shown yet are added to this one.
    void SetProgress(float endValue, std::optional<float> startValue, float duration,
                     std::function<void()> onComplete = {}, bool stayMax = false);

private:
    float mEndValue = 0;
    float mCurValue = 0;
    TweenSlot mTween;
};

}  // namespace kelvario
