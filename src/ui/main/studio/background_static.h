#pragma once

#include "engine/tween/tween.h"
#include "ui/main/studio/background_prop.h"

namespace kelvario {

class Animator;
class Image;
class Material;

// A prop that is one picture, or a few, for each stage. A second set of images always holds the following stage, ready
// for the animator's transition, whose last event (SetCurrent) moves everything on by one.
class BackgroundStatic final : public BackgroundProp {
public:
    void Init() override;
    void PlayUpgradeEffect(int bigLevel) override;
    void PlayIdle() override;
    bool AssetReady() const override;
    void FireSmallUpgradeEffectEvent() override;
    int StaticImageCount() const override { return static_cast<int>(CurrentImgs.size()); }

    void SetCurrent() override;
    // For a prop that has a picture of its own before it is bought: readies the first stage behind that.
    void SetUnlock();

    void Bind(Fields& fields) override;

private:
    using Images = std::vector<Handle<Image>>;

    void OnCreate() override;
    void OnBackFromStory() override;

    void Set(int bigLevel);
    void SetNextImg(int bigLevel);
    void ShowPictures(const Images& images, std::string_view prefix, int bigLevel) const;
    void PlayTransition(std::string_view state);

    Handle<Animator> _animator;
    Images CurrentImgs;
    Images _nextImgs;
    Images _switchCurrentImgs;
    Images _switchNextImgs;
    std::string _assetPartName;

    std::string _assetName;
    bool _isPlayingUpgrade = false;
    TweenSlot _smallUpgradeEffectSeq;
    std::vector<std::shared_ptr<Material>> m_Materials;
    // Noted at the start, because a transition may end after the player has left for another map.
    int m_MapId = 0;
    int m_MaxBigLevel = 0;
};

}  // namespace kelvario
