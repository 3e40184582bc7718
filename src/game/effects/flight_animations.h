#pragma once

#include "game/effects/anim_info.h"
#include "game/effects/effect_animation.h"

// Rewards on their way to where they are kept.
namespace kelvario {

class Image;
class ParticleEffect;

// The star that an upgrade earns. Completes with the EventAnimModel it was given, if it was given one.
class GetStarAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;
    void Clean() override;

private:
    void AutoChase(const Handle<SceneObject>& target, const std::any& data);

    Handle<SceneObject> flowLight;
    Handle<SceneObject> m_TsfParent;
};

// A milestone's reward, which swoops into the event's safe.
class EventRewardFlyAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;

private:
    Handle<Image> _imgReward;
    Curve _curve;
};

// Carries an object of the caller's to a button of the main screen, and destroys it there.
class CommonRewardFlyAnimation final : public EffectAnimation {
protected:
    void PlayAnimation(const std::any& userData) override;
    void Clean() override;

private:
    Handle<SceneObject> _tsfCache;
};

// A tool's icon, which hops onto its running timer. Completes with its own serial id, an int.
class BTAFlyAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;

private:
    Handle<Image> _imgIcon;
};

// Plays the particles of its template for a while.
class ParticleAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;

private:
    Handle<ParticleEffect> m_ParticleSystem;
    float existTime = 1;
    bool useRealTime = false;
};

}  // namespace kelvario
