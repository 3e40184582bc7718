#pragma once

#include "data/data_enums.h"

#include <string>

// Applies the bonuses of the player's cards to the numbers of the economy.
namespace kelvario::CollectionUtil {

float BuffValue(int value, TypeOfCollection kind);
float BuffValue(float value, TypeOfCollection kind);
// `itemId` says which upgrade item an UpgradeItemUp bonus is asked for.
double BuffValue(double value, TypeOfCollection kind, int itemId = 0);

// The unit that a card's bonus is shown in: "%", "s", "m", "h" or nothing.
std::string CollectionBuffFormat(int cardId);

}  // namespace kelvario::CollectionUtil
