#include "ui/widgets/single_tween.h"

#include <tuple>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace kelvario {

SingleTween SingleTween::Read(const Markup& element, const Fields& owner, SceneObject& object) {
    SingleTween step;
    Fields fields(element, object, object);
    fields("IsDelay", step.IsDelay);
    fields("Delay", step.Delay);
    fields("Duration", step.Duration);
    fields("UseCurve", step.UseCurve);
    fields("Curve", step.Curve);
    fields("EaseType", step.EaseType);
    fields.Choice("TweenerLinkType", step.TweenerLinkType,
                  {{"Append", LinkType::Append}, {"Join", LinkType::Join}, {"Insert", LinkType::Insert}});
    fields("AtPosition", step.AtPosition);
    fields.Choice("Mode", step.Mode,
                  {{"Move", TweenType::Move},
                   {"Rotate", TweenType::Rotate},
                   {"Scale", TweenType::Scale},
                   {"Image", TweenType::Image},
                   {"Text", TweenType::Text},
                   {"RichText", TweenType::RichText},
                   {"Canvas", TweenType::Canvas},
                   {"AnchorPos3D", TweenType::AnchorPos3D}});
    fields("OverrideStartStatus", step.OverrideStartStatus);
    fields("StartPos", step.StartPos);
    fields("EndPos", step.EndPos);
    fields("StartRotation", step.StartRotation);
    fields("EndRotation", step.EndRotation);
    fields("StartScale", step.StartScale);
    fields("EndScale", step.EndScale);
    fields("StartAlpha", step.StartAlpha);
    fields("EndAlpha", step.EndAlpha);
    std::string target;
    fields("Target", target);
    fields.CheckAllTaken();
    if (!target.empty()) {
        step.Target = owner.Resolve(target);
    }
    return step;
}

void SingleTween::Bind(SceneObject& object) {
    m_IsValid = IsDelay || FindTarget(object);
    if (IsTween()) {
        m_RecoverPose = Measure({});
        mRecoverColor = m_Graphic ? m_Graphic->GetColor() : Color{};
    }
}

void SingleTween::SetStartStatus() const {
    if (IsTween() && OverrideStartStatus) {
        Show(StartPose());
    }
}

void SingleTween::RecoverStatus() const {
    if (!IsTween()) {
        return;
    }
    Show(m_RecoverPose);
    if (m_Graphic) {
        m_Graphic->SetColor(mRecoverColor);
    }
}

Tween SingleTween::BuildTween() const {
    if (!IsTween()) {
        return {};
    }
    return UseCurve ? TweenToEnd().SetEase(Curve) : TweenToEnd().SetEase(EaseType);
}

void SingleTween::CopyStartStatus(SceneObject& object) {
    if (PrepareTool(object, OverrideStartStatus, "No need Copy Start Status From Component.")) {
        const Pose pose = Measure(StartPose());
        std::tie(StartPos, StartRotation, StartScale, StartAlpha) =
            std::tie(pose.position, pose.rotation, pose.scale, pose.alpha);
    }
}

void SingleTween::PasteStartStatus(SceneObject& object) {
    if (PrepareTool(object, OverrideStartStatus, "Can not Paste Start Status To Component.")) {
        Show(StartPose());
    }
}

void SingleTween::CopyEndStatus(SceneObject& object) {
    if (PrepareTool(object, true, "No need Copy End Status From Component.")) {
        const Pose pose = Measure(EndPose());
        std::tie(EndPos, EndRotation, EndScale, EndAlpha) =
            std::tie(pose.position, pose.rotation, pose.scale, pose.alpha);
    }
}

void SingleTween::PasteEndStatus(SceneObject& object) {
    if (PrepareTool(object, true, "Can not Paste End Status To Component.")) {
        Show(EndPose());
    }
}

bool SingleTween::FindTarget(SceneObject& object) {
    if (!Target) {
        Target = object;
    }
    const auto takeGraphic = [this](Graphic* graphic, std::string_view kind) {
        m_Graphic = graphic;
        if (!graphic) {
            Log::Error("{0}Tween类型的UI动画，游戏物体上必须挂载{0}组件！", kind);
        }
        return graphic != nullptr;
    };
    switch (Mode) {
        case TweenType::Move:
        case TweenType::Rotate:
        case TweenType::Scale:
        case TweenType::AnchorPos3D:
            return true;
        case TweenType::Image:
            return takeGraphic(Target->GetComponent<Image>(), "Image");
        case TweenType::Text:
        case TweenType::RichText:
            return takeGraphic(Target->GetComponent<Text>(), "Text");
        case TweenType::Canvas:
            m_Group = Target->GetOrAddComponent<CanvasGroup>();
            return true;
    }
    Log::Error("不存在的UI动画类型！");
    return false;
}

bool SingleTween::PrepareTool(SceneObject& object, bool isApplicable, std::string_view refusal) {
    if (IsDelay || !isApplicable) {
        Log::Warning("{}", refusal);
        return false;
    }
    return FindTarget(object);
}

// The pose with this step's property as the target has it now.
SingleTween::Pose SingleTween::Measure(Pose pose) const {
    switch (Mode) {
        case TweenType::Move:
            pose.position = Target->LocalPosition();
            break;
        case TweenType::AnchorPos3D:
            pose.position = Target->AnchoredPosition();
            break;
        case TweenType::Rotate:
            pose.rotation = Target->LocalRotation();
            break;
        case TweenType::Scale:
            pose.scale = Target->LocalScale();
            break;
        default:
            pose.alpha = m_Group ? m_Group->Alpha() : m_Graphic->Alpha();
    }
    return pose;
}

void SingleTween::Show(const Pose& pose) const {
    switch (Mode) {
        case TweenType::Move:
            return Target->SetLocalPosition(pose.position);
        case TweenType::AnchorPos3D:
            return Target->SetAnchoredPosition(pose.position);
        case TweenType::Rotate:
            return Target->SetLocalRotation(pose.rotation);
        case TweenType::Scale:
            return Target->SetLocalScale(pose.scale);
        default:
            return m_Group ? m_Group->SetAlpha(pose.alpha) : m_Graphic->SetAlpha(pose.alpha);
    }
}

Tween SingleTween::TweenToEnd() const {
    switch (Mode) {
        case TweenType::Move:
            return Tweens::LocalMove(Target, EndPos, Duration);
        case TweenType::AnchorPos3D:
            return Tweens::AnchoredMove(Target, EndPos, Duration);
        case TweenType::Rotate:
            return Tweens::RotateShortestWay(Target, EndRotation, Duration);
        case TweenType::Scale:
            return Tweens::Scale(Target, EndScale, Duration);
        default:
            return m_Group ? Tweens::Fade(m_Group, EndAlpha, Duration) : Tweens::Fade(m_Graphic, EndAlpha, Duration);
    }
}

}  // namespace kelvario
