#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace kelvario {

class Graphic;
class Image;
class Material;

// An item that has reached a new stage.
struct SkinInfo {
    int itemId = 0;
    int bigLevel = 0;
};

// One entry per item, in the order the items were first upgraded.
using SkinInfos = std::vector<SkinInfo>;

const SkinInfo* FindSkinInfo(const SkinInfos& skinInfos, int itemId);

// What the props and the blogger share in showing upgrades.
namespace UpgradeLook {

inline constexpr std::string_view kOverlayMaterial = "Additive";

// How far the player has come with an item. All zero while the tables are unloaded.
struct Progress {
    int level = 0;
    int bigLevel = 0;

    bool IsOwned() const { return level > 0 && bigLevel > 0; }
};

Progress ProgressOf(int itemId);
std::string ResourceName(int itemId);
void PlayUpgradeSound();

// Gives the image a material of its own that Brighten can light up.
std::shared_ptr<Material> MakeBrightenable(Image& image);

// The flash of a small upgrade: on such materials, or as a white overlay, which owns the tween.
Tween Brighten(Owner owner, const std::vector<std::shared_ptr<Material>>& materials);
Sequence FlashOverlay(Graphic& overlay);

}  // namespace UpgradeLook
}  // namespace kelvario
