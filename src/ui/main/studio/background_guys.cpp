/*
 * Plays the living props of the studio, either with animators or with a skeleton. Init takes the
 * stage from the item's progress, PlayUpgradeEffect brings in a new one, and SetCurrent shows the
 * present one at rest, or the idle state if the item is not bought. A small upgrade keeps the
 * stage and flashes it. _bigLevel is shared by these steps and picks the clip, and for the
 * skeleton also the position and overlay, so when it changes matters.
 */
#include "ui/main/studio/background_guys.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "ui/main/studio/upgrade_look.h"
#include "util/loading/material_loader.h"

namespace kelvario {
namespace {

constexpr std::string_view kIdle = "Idle";
constexpr float kFreezeDelay = 0.05f;

std::string FadeIn(int bigLevel) {
    return fmt::format("{}_fadein", bigLevel);
}

// The entry for a stage, or the nearest there is.
template <class T>
const T& ForStage(const std::vector<T>& entries, int bigLevel) {
    // Stages count from 1. With three entries, stage 0 gives the first and stage 5 the third. The
    // list must not be empty, which the skeleton's Bind makes sure of.
    return entries[static_cast<std::size_t>(std::clamp(bigLevel, 1, static_cast<int>(entries.size())) - 1)];
}

// At least one point, written "x y x y ...".
void BindPoints(Fields& fields, std::string_view name, std::vector<Vec2>& points) {
    std::vector<float> numbers;
    fields(name, numbers);
    // An odd count would leave an x without its y. "1 2 3 4" gives the points (1, 2) and (3, 4).
    if (numbers.empty() || numbers.size() % 2 != 0) {
        fields.Element().FailOn(name);
    }
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        points.push_back({numbers[i], numbers[i + 1]});
    }
}

}  // namespace

KV_REGISTER_COMPONENT(BackgroundCommonGuys);
KV_REGISTER_COMPONENT(BackgroundGuys);
KV_REGISTER_COMPONENT(BackgroundSkeletonGuys);

void BackgroundCommonGuys::Bind(Fields& fields) {
    BackgroundProp::Bind(fields);
    KV_FIELD(fields, _animator);
    KV_FIELD(fields, _bigLevelImg);
}

void BackgroundCommonGuys::OnCreate() {
    BackgroundProp::OnCreate();
    // Lets the animator bring the prop to rest by raising this event.
    _animator->On("SetCurrent", this, [this] { SetCurrent(); });
}

void BackgroundCommonGuys::Init() {
    _bigLevel = UpgradeLook::ProgressOf(_upgradeItemId).bigLevel;
    // Init may run again, and the old materials would pile up beside the new ones.
    m_Materials.clear();
    for (const Handle<Image>& image : _bigLevelImg) {
        m_Materials.push_back(UpgradeLook::MakeBrightenable(*image));
    }
    SetCurrent();
}

void BackgroundCommonGuys::SetCurrent() {
    // Stage 2 plays the state "2".
    _animator->Play(IsBought() ? std::to_string(_bigLevel) : kIdle);
}

void BackgroundCommonGuys::PlayUpgradeEffect(int bigLevel) {
    _animator->Play(FadeIn(bigLevel));
    // Kept here so that a later SetCurrent or flash works with the new stage.
    _bigLevel = bigLevel;
}

void BackgroundCommonGuys::PlayIdle() {
    _animator->Play(kIdle);
}

void BackgroundCommonGuys::FireSmallUpgradeEffectEvent() {
    // Only one stage is ever seen, so all may light up.
    if (_bigLevel >= 1) {
        m_Flash = UpgradeLook::Brighten(this, m_Materials);
    }
}

void BackgroundGuys::Bind(Fields& fields) {
    BackgroundCommonGuys::Bind(fields);
    KV_FIELD(fields, _fadeOutAnimator);
}

void BackgroundGuys::PlayUpgradeEffect(int bigLevel) {
    // Buying the item leaves no stage behind: it counts as being at the first already.
    if ((_bigLevel == 1 || _bigLevel == 3) && bigLevel != _bigLevel) {
        // Going from 1 to 2 plays "1_fadeout" here and "2_fadein" on the main animator; going from
        // 2 to 3 has no fade-out.
        _fadeOutAnimator->Play(fmt::format("{}_fadeout", _bigLevel));
    }
    // Comes last, because it overwrites the old stage that the fade-out is chosen by.
    BackgroundCommonGuys::PlayUpgradeEffect(bigLevel);
}

void BackgroundGuys::PlayIdle() {
    BackgroundCommonGuys::PlayIdle();
    // Without this the second animator would stay in its last fade-out.
    _fadeOutAnimator->Play(kIdle);
}

void BackgroundSkeletonGuys::Bind(Fields& fields) {
    BackgroundProp::Bind(fields);
    KV_FIELD(fields, _skeletonView);
    KV_FIELD(fields, _upgradeEffect);
    KV_FIELD(fields, _whiteSprites);
    KV_FIELD(fields, _smallUpgradeImg);
    BindPoints(fields, "_localPositions", _localPositions);
    BindPoints(fields, "_whitePositions", _whitePositions);
    // ForStage needs at least one entry; the two point lists are checked in BindPoints.
    if (_whiteSprites.empty()) {
        fields.Element().FailOn("_whiteSprites");
    }
}

void BackgroundSkeletonGuys::Init() {
    _bigLevel = UpgradeLook::ProgressOf(_upgradeItemId).bigLevel;
    // The overlay is dressed for the stage in Init and after each big upgrade, so a flash finds it
    // ready.
    SetSmallUpgradeObj();
    SetCurrent();
}

void BackgroundSkeletonGuys::SetCurrent() {
    if (!IsBought()) {
        PlayIdle();
        return;
    }
    Unfreeze();
    MoveToStage();
    _skeletonView->Play(std::to_string(_bigLevel), true);
}

void BackgroundSkeletonGuys::PlayUpgradeEffect(int bigLevel) {
    // Set first, unlike in the animator props, because the position and the overlay below are
    // chosen by it.
    _bigLevel = bigLevel;
    Unfreeze();
    MoveToStage();
    _skeletonView->Play(FadeIn(bigLevel), false);
    // Queued behind the fade-in, so the stage's own clip takes over when that ends.
    _skeletonView->Queue(std::to_string(bigLevel), true);
    _upgradeEffect->Play();
    SetSmallUpgradeObj();
}

void BackgroundSkeletonGuys::PlayIdle() {
    Unfreeze();
    _skeletonView->Play(kIdle, true);
}

void BackgroundSkeletonGuys::FireSmallUpgradeEffectEvent() {
    // Without a stage there is no clip to hold still and nothing to flash.
    if (_bigLevel < 1) {
        return;
    }
    _skeletonView->SetAdditive();
    _skeletonView->Play(std::to_string(_bigLevel), true);
    // The clip runs for 0.05 s, then holds still under the overlay until the flash completes.
    UpgradeLook::FlashOverlay(*_smallUpgradeImg)
        .InsertCallback(kFreezeDelay, [this] { _skeletonView->SetFrozen(true); })
        .OnComplete([this] { _skeletonView->SetFrozen(false); });
}

// Ends a flash as well, which would otherwise freeze what plays next.
void BackgroundSkeletonGuys::Unfreeze() {
    // Killed before the skeleton is released, since a callback still pending could freeze it
    // again.
    Tweens::KillAll(_smallUpgradeImg);
    // A flash cut short would leave the overlay partly visible.
    _smallUpgradeImg->SetAlpha(0);
    _skeletonView->SetFrozen(false);
}

void BackgroundSkeletonGuys::MoveToStage() {
    // Stages past the last listed point stay at that point.
    Object().SetLocalPosition(ForStage(_localPositions, _bigLevel));
}

void BackgroundSkeletonGuys::SetSmallUpgradeObj() {
    MaterialLoader::SetMaterial(_smallUpgradeImg, UpgradeLook::kOverlayMaterial);
    // Invisible until a flash raises its alpha.
    _smallUpgradeImg->SetColor(Color{}.WithAlpha(0));
    _smallUpgradeImg->SetSprite(ForStage(_whiteSprites, _bigLevel));
    // Follows SetSprite, because the native size is that of the sprite now set.
    _smallUpgradeImg->SetNativeSize();
    _smallUpgradeImg->Object().SetLocalPosition(ForStage(_whitePositions, _bigLevel));
}

}  // namespace kelvario
