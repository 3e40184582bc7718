/*
 * Draws a level as lit stars over a row of pip images, which the first Init creates and later ones
 * only repaint.
 */
#include "ui/features/chest_opening/collection_level_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/scene_object.h"
#include "ui/features/chest_opening/card_widget.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr int kStarsPerPip = 3;

}  // namespace

KV_REGISTER_COMPONENT(CollectionLevelItem);

void CollectionLevelItem::Init(int level, ParticleEffect* psAddStar) {
    const int stars = static_cast<int>(Player().GetCollectionUpgradeRequire().size());
    if (_imgCache.empty()) {
        for (int first = 0; first < stars; first += kStarsPerPip) {
            _imgCache.emplace_back(SceneObject::Create("Pip", &Object()).AddComponent<Image>());
        }
    }
    // The level is dealt out three stars at a time: with 7 stars in all, level 4 gives the pips 3,
    // 1 and 0.
    int left = std::clamp(level, 0, stars);
    for (const Handle<Image>& pip : _imgCache) {
        const int lit = std::min(kStarsPerPip, left);
        SpriteLoader::SetSprite(pip, CardLook::kFolder, fmt::format("Collections_Card_Progress_{}", lit), true);
        left -= lit;
        // The effect goes to the first pip that uses up the level. The exchange clears the
        // pointer, so the dark pips after it do not play it again.
        if (left == 0 && psAddStar) {
            psAddStar->Object().SetWorldPosition(pip->Object().WorldPosition());
            std::exchange(psAddStar, nullptr)->Play();
        }
    }
}

}  // namespace kelvario
