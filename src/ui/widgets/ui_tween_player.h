#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "ui/widgets/single_tween.h"

namespace kelvario {

enum class TweenStatus { None, Start, Close };

// An opening and a closing animation described as data. The opening one plays whenever the object is enabled, from the
// values that its properties had at creation; the closing one is for the object's owner to start.
//
//     <UITweenPlayer>
//       <Start><Step Mode="Scale" Duration="0.3" OverrideStartStatus="true" StartScale="0" EaseType="OutBack"/></Start>
//       <Close><Step Mode="Canvas" Duration="0.2" EndAlpha="0"/></Close>
//     </UITweenPlayer>
class UITweenPlayer final : public Component {
public:
    using Steps = std::vector<SingleTween>;

    bool PlayOnEnable = true;
    TweenTick UpdateType = TweenTick::Normal;
    bool IgnoreTimeScale = true;
    bool Loop = false;  // The opening animation starts again after either has ended.
    Steps StartSingleTweens;
    Steps CloseSingleTweens;
    TweenStatus Status = TweenStatus::None;

    Signal<> OnStartBeforeAnim;
    Signal<> OnStartAfterAnim;
    Signal<> OnCloseBeforeAnim;
    Signal<> OnCloseAfterAnim;

    // Either one kills the animation that is running, whose `action` is then never called.
    void DoStartTween(std::function<void()> action = {});
    void DoCloseTween(std::function<void()> action = {});

    void RecoverStatus() const;

    // Without recalculation, a running animation of that kind answers for itself.
    float GetStartDuration(bool recalculation = false) const;
    float GetCloseDuration(bool recalculation = false) const;
    static float GetDuration(const Steps& steps);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Play(const Steps& steps, const Signal<>& before, const Signal<>& after, std::function<void()> action);
    Sequence BuildSequence(const Steps& steps);
    float DurationOf(TweenStatus kind, const Steps& steps, bool recalculation) const;

    TweenSlot mSequence;
};

}  // namespace kelvario
