#pragma once

#include <span>
#include <utility>

// Turns live-event rewards into changes of the player's state. Chests and cards are left to the claim screen, which
// shows them as it draws them.
namespace kelvario::RewardUtility {

// Pairs of an EnumRewardItem and a count, granted in order.
void GetRewards(std::span<const std::pair<int, int>> rewards);
void GetRewardInternal(int id, int count);

}  // namespace kelvario::RewardUtility
