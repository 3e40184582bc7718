#include "ui/widgets/press_animation.h"

#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/control.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"

namespace kelvario {
namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kSettleSeconds = 0.08f;
constexpr float kPressedScale = 0.95f;
constexpr float kOvershootScale = 1.02f;

void ReadSetting(const Fields& fields, std::string_view name, TweenSetting& setting) {
    const Markup* element = fields.Element().Child(name);
    if (!element) {
        return;
    }
    element->AllowOnly({"Duration", "EaseType", "Scale", "Curve"});
    setting.Duration = element->Get("Duration", setting.Duration);
    setting.EaseType = element->Get("EaseType", setting.EaseType);
    setting.Scale = element->Get("Scale", setting.Scale);
    setting.UseCurve = element->Has("Curve");
    setting.Curve = element->Get("Curve", setting.Curve);
}

void PlayClick(bool isClose) {
    SoundExtension::PlaySound(isClose ? EnumSound::BtnClose : EnumSound::BtnClick);
}

}  // namespace

KV_REGISTER_COMPONENT(ButtonAnim);
KV_REGISTER_COMPONENT(SelectableAnim);
KV_REGISTER_COMPONENT(ButtonSound);

PressAnimation::PressAnimation(Ease ease, float upScale, bool settles)
    : DownSetting{kStepSeconds, ease, {kPressedScale, kPressedScale}},
      UpSetting{kStepSeconds, ease, {upScale, upScale}},
      NeedSecondUpSetting(settles),
      SecondUpSetting{kSettleSeconds, Ease::OutQuad} {}

void PressAnimation::Bind(Fields& fields) {
    fields.Optional("m_ScaleTransform", m_ScaleTransform);
    KV_FIELD(fields, RelativeScale);
    KV_FIELD(fields, NeedSecondUpSetting);
    ReadSetting(fields, "DownSetting", DownSetting);
    ReadSetting(fields, "UpSetting", UpSetting);
    ReadSetting(fields, "SecondUpSetting", SecondUpSetting);
}

void PressAnimation::OnCreate() {
    if (!m_Control) {
        m_Control = Object().GetComponent<Control>();
    }
    if (!m_ScaleTransform) {
        m_ScaleTransform = Object();
    }
    mStartScale = m_ScaleTransform->LocalScale();
}

bool PressAnimation::Interactable() const {
    return !m_Control || (m_Control->Object().IsActiveSelf() && m_Control->IsEnabled() && m_Control->IsInteractable());
}

void PressAnimation::Recover() {
    KillTween();
    if (m_ScaleTransform) {
        m_ScaleTransform->SetLocalScale(mStartScale);
    }
}

void PressAnimation::SetAnimEnable(bool enable) {
    if (std::exchange(mIsEnable, enable) && !enable) {
        mIsPress = false;
        Recover();
    }
}

void PressAnimation::OnPointerDown(const PointerEvent&) {
    if (mIsPress || !mIsEnable || !Interactable()) {
        return;
    }
    mIsPress = true;
    // The pointer may have entered while the control was still switched off.
    mIsStay = true;
    DownAnim();
    OnPressed();
}

void PressAnimation::OnPointerEnter(const PointerEvent&) {
    if (!mIsEnable || !Interactable()) {
        return;
    }
    mIsStay = true;
    if (mIsPress) {
        DownAnim();
    }
}

void PressAnimation::OnPointerUp(const PointerEvent&) {
    if (std::exchange(mIsPress, false) && mIsStay) {
        UpAnim();
    }
}

void PressAnimation::UpAnim() {
    Play(UpSetting);
    if (NeedSecondUpSetting) {
        mTween.OnComplete([this] { Play(SecondUpSetting); });
    }
}

void PressAnimation::Play(const TweenSetting& setting) {
    const Vec2 target = RelativeScale ? setting.Scale * mStartScale : setting.Scale;
    mTween = Tweens::Scale(m_ScaleTransform, target, setting.Duration).SetOwner(this).SetUnscaled();
    if (setting.UseCurve) {
        mTween.SetEase(setting.Curve);
    } else {
        mTween.SetEase(setting.EaseType);
    }
}

ButtonAnim::ButtonAnim() : PressAnimation(Ease::OutQuad, kOvershootScale, true) {}

void ButtonAnim::Bind(Fields& fields) {
    PressAnimation::Bind(fields);
    fields.Optional("m_Button", m_Control);
    fields("_IsClose", _isClose);  // The templates' key.
    KV_FIELD(fields, _enableSound);
}

void ButtonAnim::OnPressed() {
    if (_enableSound) {
        PlayClick(_isClose);
    }
}

SelectableAnim::SelectableAnim() : PressAnimation(Ease::Linear, 1, false) {}

void SelectableAnim::Bind(Fields& fields) {
    PressAnimation::Bind(fields);
    fields.Optional("m_Selectable", m_Control);
}

void SelectableAnim::OnPointerExit(const PointerEvent&) {
    if (mIsPress && mIsEnable && mIsStay) {
        mIsStay = false;
        UpAnim();
    }
}

void ButtonSound::Bind(Fields& fields) {
    fields("_IsClose", _isClose);  // The templates' key.
}

void ButtonSound::OnPointerDown(const PointerEvent&) {
    PlayClick(_isClose);
}

}  // namespace kelvario
