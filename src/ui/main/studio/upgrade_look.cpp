/*
 * Holds what props and the role skin share when they show an upgrade: progress and resource names
 * by item id, the sound, and the two kinds of flash. Both flashes run the same curve through Flash
 * and differ only in what they drive, the brightness of materials or the alpha of an overlay.
 */
#include "ui/main/studio/upgrade_look.h"

#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"

namespace kelvario {
namespace {

constexpr std::string_view kBrightShader = "Mobile/SpecialAdditive";
constexpr std::string_view kBrightness = "_Brightness";
constexpr float kFlashDelay = 0.2f;
constexpr float kFlashSlope = 7.0f / 15;
constexpr float kFlashPeak = 0.3f;

Sequence Flash(const Owner& owner, const std::function<void(double)>& show) {
    // Applied at once, so that a value left by an earlier flash does not stay visible during the
    // delay. After that the value climbs from 0 to 0.3 and falls back to 0.
    show(0);
    return Sequence(owner)
        .AppendInterval(kFlashDelay)
        .Append(Tweens::Value(owner, 0, kFlashPeak, kFlashSlope, show).SetEase(Ease::Linear))
        .Append(Tweens::Value(owner, kFlashPeak, 0, kFlashSlope, show).SetEase(Ease::Linear));
}

}  // namespace

// The pointer leads into the given list and is good only while that list lives unchanged; null
// means the item is not in it.
const SkinInfo* FindSkinInfo(const SkinInfos& skinInfos, int itemId) {
    const auto found = std::ranges::find(skinInfos, itemId, &SkinInfo::itemId);
    return found == skinInfos.end() ? nullptr : &*found;
}

namespace UpgradeLook {

Progress ProgressOf(int itemId) {
    const auto row = Player().GetUpgradeInfoById(itemId);
    return row ? Progress{row->Level, row->BigLevel} : Progress{};
}

std::string ResourceName(int itemId) {
    const auto item = DataOf<DataUpgradeItem>().GetUpgradeItemById(itemId);
    return item ? item->ResourceName : std::string();
}

void PlayUpgradeSound() {
    SoundExtension::PlaySound(EnumSound::MapItemUpgrade);
}

std::shared_ptr<Material> MakeBrightenable(Image& image) {
    std::shared_ptr<Material> material = Material::Create(kBrightShader);
    image.SetMaterial(material);
    // Returned so that the caller can put the same material on a second image and brighten both
    // together.
    return material;
}

Tween Brighten(Owner owner, const std::vector<std::shared_ptr<Material>>& materials) {
    // The callback keeps its own copy of the shared pointers, so the materials outlive a caller
    // that clears its list during the flash.
    return Flash(owner, [materials](double brightness) {
        for (const auto& material : materials) {
            material->SetFloat(kBrightness, static_cast<float>(brightness));
        }
    });
}

Sequence FlashOverlay(Graphic& overlay) {
    // A second flash replaces the first; two at once would both write the alpha.
    Tweens::KillAll(overlay);
    return Flash(overlay, [&overlay](double alpha) { overlay.SetAlpha(static_cast<float>(alpha)); });
}

}  // namespace UpgradeLook
}  // namespace kelvario
