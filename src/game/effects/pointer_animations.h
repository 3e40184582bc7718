#pragma once

#include "game/effects/anim_info.h"
#include "game/effects/effect_animation.h"

// The pointers of the tutorial. They stay until their guide deletes them.
namespace kelvario {

class Animator;

// A hand that presses and holds.
class HoldGuideAnimation final : public EffectAnimation {
protected:
    void PlayAnimation(const std::any& userData) override;
};

// A hint that sits on the battery icon and follows it.
class BatteryGuideAnimation final : public EffectAnimation {
protected:
    void PlayAnimation(const std::any& userData) override;
    void Clean() override;

private:
    Handle<SceneObject> m_TsfParent;
};

// An arrow that follows its target, hides with it, and ends when the target is destroyed.
class ArrowGuideAnimation final : public EffectAnimation {
public:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;
    void Clean() override;

private:
    void FollowTarget();

    Handle<Animator> arrowUp;
    Handle<Animator> arrowDown;
    Handle<SceneObject> m_TsfTarget;
    Vec2 m_Offset;
};

}  // namespace kelvario
