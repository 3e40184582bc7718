#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace kelvario {

class CanvasGroup;
class Fields;
class Graphic;
class SceneObject;
struct Markup;

enum class LinkType { Append, Join, Insert };
enum class TweenType { Move, Rotate, Scale, Image, Text, RichText, Canvas, AnchorPos3D };

// One step of a UITweenPlayer: a pause, or a tween of one property of one object. Templates write it as a <Step> whose
// attributes have the names of these fields.
class SingleTween {
public:
    bool IsDelay = false;
    float Delay = 0;
    float Duration = 0;
    bool UseCurve = false;
    kelvario::Curve Curve;
    Ease EaseType = Ease::OutQuad;
    LinkType TweenerLinkType = LinkType::Append;
    float AtPosition = 0;
    TweenType Mode = TweenType::Move;

    // The object that has the animated property. Without one it is the player's own.
    Handle<SceneObject> Target;

    bool OverrideStartStatus = false;
    Vec2 StartPos;
    Vec2 EndPos;
    float StartRotation = 0;
    float EndRotation = 0;
    Vec2 StartScale{1, 1};
    Vec2 EndScale{1, 1};
    float StartAlpha = 1;
    float EndAlpha = 1;

    static SingleTween Read(const Markup& element, const Fields& owner, SceneObject& object);

    // The step was bound and has its target.
    bool IsValid() const { return m_IsValid; }

    // Finds the target and records its value, for RecoverStatus. A missing component is logged.
    void Bind(SceneObject& object);
    void SetStartStatus() const;
    void RecoverStatus() const;

    // Empty for a pause and for an invalid step.
    Tween BuildTween() const;

    // For tools: between the target's present value and this step's start or end value.
    void CopyStartStatus(SceneObject& object);
    void PasteStartStatus(SceneObject& object);
    void CopyEndStatus(SceneObject& object);
    void PasteEndStatus(SceneObject& object);

private:
    // The values of all modes; a step uses one of them.
    struct Pose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
        float alpha = 1;
    };

    bool IsTween() const { return !IsDelay && m_IsValid && Target; }
    bool FindTarget(SceneObject& object);
    bool PrepareTool(SceneObject& object, bool isApplicable, std::string_view refusal);
    Pose StartPose() const { return {StartPos, StartRotation, StartScale, StartAlpha}; }
    Pose EndPose() const { return {EndPos, EndRotation, EndScale, EndAlpha}; }
    Pose Measure(Pose pose) const;
    void Show(const Pose& pose) const;
    Tween TweenToEnd() const;

    Handle<Graphic> m_Graphic;
    Handle<CanvasGroup> m_Group;
    Pose m_RecoverPose;
    Color mRecoverColor;
    bool m_IsValid = false;
};

}  // namespace kelvario
