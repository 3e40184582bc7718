#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace kelvario {

class Control;

// One step of a press animation. A template changes it with a child element: <DownSetting Scale="0.9"/>.
struct TweenSetting {
    float Duration = 0;
    Ease EaseType = Ease::Linear;
    Vec2 Scale{1, 1};
    bool UseCurve = false;
    kelvario::Curve Curve{};
};

// Squeezes a control while it is pressed and lets it spring back, on real time.
class PressAnimation : public Component, public PressHandler, public HoverHandler {
public:
    // True without a control.
    bool Interactable() const;
    // Back to the scale that the object began with.
    void Recover();
    void SetAnimEnable(bool enable);
    void KillTween() { mTween.Kill(); }
    void DownAnim() { Play(DownSetting); }
    void UpAnim();

    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

protected:
    PressAnimation(Ease ease, float upScale, bool settles);

    void OnCreate() override;
    virtual void OnPressed() {}

    Handle<Control> m_Control;
    bool mIsPress = false;
    bool mIsStay = false;
    bool mIsEnable = true;

private:
    void Play(const TweenSetting& setting);

    Handle<SceneObject> m_ScaleTransform;
    bool RelativeScale = true;
    TweenSetting DownSetting;
    TweenSetting UpSetting;
    bool NeedSecondUpSetting;
    TweenSetting SecondUpSetting;
    Vec2 mStartScale{1, 1};
    TweenSlot mTween;
};

// A button's feel: it clicks, stays squeezed until the finger lifts, and overshoots a little on the way back.
class ButtonAnim final : public PressAnimation {
public:
    ButtonAnim();

    void SetSoundEnable(bool enable) { _enableSound = enable; }
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { Recover(); }
    void OnPressed() override;

    bool _isClose = false;
    bool _enableSound = true;
};

// The same for any control, but silent, and it springs back as soon as the finger slides off.
class SelectableAnim final : public PressAnimation {
public:
    SelectableAnim();

    void Bind(Fields& fields) override;
    void OnPointerExit(const PointerEvent& event) override;
};

// Only the click.
class ButtonSound final : public Component, public PressHandler {
public:
    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    bool _isClose = false;
};

}  // namespace kelvario
