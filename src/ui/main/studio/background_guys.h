#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/main/studio/background_prop.h"

namespace kelvario {

class Animator;
class Image;
class Material;
class ParticleEffect;
class Skeleton;
class Sprite;

// A living prop with an animator state for each stage, and one that brings the stage in.
class BackgroundCommonGuys : public BackgroundProp {
public:
    void Init() override;
    void PlayUpgradeEffect(int bigLevel) override;
    void PlayIdle() override;
    void FireSmallUpgradeEffectEvent() override;
    void SetCurrent() override;

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Animator> _animator;
    std::vector<Handle<Image>> _bigLevelImg;
    std::vector<std::shared_ptr<Material>> m_Materials;
    TweenSlot m_Flash;
};

// The same with a second animator, which sees the first and the third stage out.
class BackgroundGuys final : public BackgroundCommonGuys {
public:
    void PlayUpgradeEffect(int bigLevel) override;
    void PlayIdle() override;

    void Bind(Fields& fields) override;

private:
    Handle<Animator> _fadeOutAnimator;
};

// A living prop that is a skeleton with a clip for each stage. It holds still under the white overlay of its flash.
class BackgroundSkeletonGuys final : public BackgroundProp {
public:
    void Init() override;
    void PlayUpgradeEffect(int bigLevel) override;
    void PlayIdle() override;
    void FireSmallUpgradeEffectEvent() override;
    void SetCurrent() override;

    void Bind(Fields& fields) override;

private:
    void Unfreeze();
    void MoveToStage();
    void SetSmallUpgradeObj();

    Handle<Skeleton> _skeletonView;
    Handle<ParticleEffect> _upgradeEffect;
    std::vector<Vec2> _localPositions;
    std::vector<std::shared_ptr<const Sprite>> _whiteSprites;
    std::vector<Vec2> _whitePositions;
    Handle<Image> _smallUpgradeImg;
};

}  // namespace kelvario
