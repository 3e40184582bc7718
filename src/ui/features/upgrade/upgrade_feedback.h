#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace kelvario {

class Image;
struct DRUpgradeItem;

// What the upgrade list and the quick upgrade button both show and report when a level is bought.
namespace UpgradeFeedback {

std::string LevelText(int level);
Tween Flash(const Handle<Image>& light);
void Track(const DRUpgradeItem& item, int level, bool isBigLevel, std::string_view source);
// Flies a star to the map button or the event's top bar, and announces the item's new stage. `flightData` goes with the
// star outside the event world.
void AwardStar(const DRUpgradeItem& item, Vec2 worldPosition, std::any flightData = {},
               std::function<void()> onTakeOff = {});

}  // namespace UpgradeFeedback

}  // namespace kelvario
