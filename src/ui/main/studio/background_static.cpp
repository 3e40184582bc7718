/*
 * Shows a prop as two layers of images, the current stage and the one after it, and lets an
 * animator pass from one to the other. Init reads the player's progress and fills both layers.
 * PlayUpgradeEffect corrects the layers where they do not fit the requested stage, stores that
 * stage and starts the transition. The animator's SetCurrent event then loads the layers again
 * from the stored stage, and _isPlayingUpgrade marks the time in between.
 */
#include "ui/main/studio/background_static.h"

#include "data/modules/data_upgrade_info_map.h"
#include "data/player/user_game_data_component.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "ui/main/studio/upgrade_look.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr std::string_view kPicturePrefix = "Map_";
constexpr std::string_view kOverlayPrefix = "Map_Switch_";

}  // namespace

KV_REGISTER_COMPONENT(BackgroundStatic);

void BackgroundStatic::Bind(Fields& fields) {
    BackgroundProp::Bind(fields);
    KV_FIELD(fields, _animator);
    KV_FIELD(fields, CurrentImgs);
    KV_FIELD(fields, _nextImgs);
    fields.Optional("_switchCurrentImgs", _switchCurrentImgs);
    fields.Optional("_switchNextImgs", _switchNextImgs);
    KV_FIELD(fields, _assetPartName);
    // Init pairs the images by index, so each current image needs a next one.
    if (_nextImgs.size() < CurrentImgs.size()) {
        fields.Element().FailOn("_nextImgs");
    }
}

void BackgroundStatic::OnCreate() {
    BackgroundProp::OnCreate();
    _animator->On("SetCurrent", this, [this] { SetCurrent(); });
    _animator->On("SetUnlock", this, [this] { SetUnlock(); });
}

void BackgroundStatic::Init() {
    const UpgradeLook::Progress progress = UpgradeLook::ProgressOf(_upgradeItemId);
    _assetName = UpgradeLook::ResourceName(_upgradeItemId) + _assetPartName;
    _bigLevel = progress.bigLevel;
    m_MapId = Player().CurrentMapId();
    m_MaxBigLevel = DataOf<DataUpgradeInfoMap>().GetUpgradeMaxBigLevelById(_upgradeItemId);

    m_Materials.clear();
    for (std::size_t i = 0; i < CurrentImgs.size(); ++i) {
        // Both images of a pair share one material, so a flash brightens whichever of them is
        // showing.
        _nextImgs[i]->SetMaterial(m_Materials.emplace_back(UpgradeLook::MakeBrightenable(*CurrentImgs[i])));
    }

    // A sprite that is already on the first image counts as the look before buying. At level 0 and
    // stage 1 it keeps the prop visible, with stage 1 readied behind it; at stage 0 the prop is
    // hidden all the same.
    const bool showsPlaceholder = progress.level <= 0 && !CurrentImgs.empty() && CurrentImgs.front()->GetSprite();
    if (_bigLevel < 1 || (progress.level <= 0 && !showsPlaceholder)) {
        Object().SetActive(false);
    }
    if (showsPlaceholder) {
        SetUnlock();
    } else {
        SetCurrent();
    }
}

void BackgroundStatic::SetUnlock() {
    _isPlayingUpgrade = false;
    SetNextImg(0);
}

void BackgroundStatic::SetCurrent() {
    Set(_bigLevel);
    _isPlayingUpgrade = false;
}

void BackgroundStatic::OnBackFromStory() {
    // The story has cut the transition short.
    if (_isPlayingUpgrade) {
        SetCurrent();
    }
}

void BackgroundStatic::Set(int bigLevel) {
    // There is no picture of stage 0; such a prop is hidden until it comes to the first.
    ShowPictures(CurrentImgs, kPicturePrefix, std::max(bigLevel, 1));
    ShowPictures(_switchCurrentImgs, kOverlayPrefix, std::max(bigLevel, 1));
    SetNextImg(bigLevel);
}

void BackgroundStatic::SetNextImg(int bigLevel) {
    // The last stage has no successor, so the next layer keeps what it holds. With a maximum of 5,
    // stage 4 loads picture 5 and stage 5 loads nothing.
    if (bigLevel < m_MaxBigLevel) {
        ShowPictures(_nextImgs, kPicturePrefix, bigLevel + 1);
        ShowPictures(_switchNextImgs, kOverlayPrefix, bigLevel + 1);
    }
}

void BackgroundStatic::ShowPictures(const Images& images, std::string_view prefix, int bigLevel) const {
    const std::string name = fmt::format("{}{}{}", prefix, _assetName, bigLevel);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A single image uses the plain name, several add their index: for an asset name "Sofa" at
        // stage 2 that is "Map_Sofa2", or "Map_Sofa2_0" and "Map_Sofa2_1".
        SpriteLoader::SetMapSprite(images[i], m_MapId, images.size() < 2 ? name : fmt::format("{}_{}", name, i), true);
    }
}

void BackgroundStatic::PlayUpgradeEffect(int bigLevel) {
    // Has to be read before the object is activated on the next line, or a new purchase would look
    // like an ordinary upgrade.
    const bool isJustBought = bigLevel == 1 && !Object().IsActiveSelf();
    Object().SetActive(true);
    if (isJustBought) {
        _bigLevel = 1;
        if (_animator->HasState("unlock")) {
            PlayTransition("unlock");
        } else {
            SetCurrent();
        }
        return;
    }
    // The transition needs the stage before bigLevel in front and bigLevel behind. If one to stage
    // 3 is still running when 4 arrives, both layers are set again, to 3 and 4. If the prop rests
    // at 2 and 4 arrives, only the next layer is wrong and gets 4. From 3 to 4 both already fit.
    if (_isPlayingUpgrade) {
        Set(bigLevel - 1);
    } else if (_bigLevel + 1 != bigLevel) {
        SetNextImg(bigLevel - 1);
    }
    // Stored before the animator plays, because SetCurrent shows whatever stage is stored here.
    _bigLevel = bigLevel;
    PlayTransition("upgrade");
}

void BackgroundStatic::PlayTransition(std::string_view state) {
    _animator->Play(state);
    _isPlayingUpgrade = true;
}

void BackgroundStatic::PlayIdle() {
    _animator->Play("idle");
    _isPlayingUpgrade = false;
}

bool BackgroundStatic::AssetReady() const {
    // Looks only at the current layer; a prop without current images counts as ready.
    return std::ranges::all_of(CurrentImgs, [](const Handle<Image>& image) { return image->GetSprite() != nullptr; });
}

void BackgroundStatic::FireSmallUpgradeEffectEvent() {
    _smallUpgradeEffectSeq = UpgradeLook::Brighten(this, m_Materials);
}

}  // namespace kelvario
