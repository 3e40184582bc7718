#pragma once

#include <string>

namespace kelvario {

// The pictures of what an event pays, shared by every page that lists its rewards. A trophy is drawn for each event
// map, the other rewards once for all of them.
namespace EventRewardPictures {

inline constexpr char kFolder[] = "Event/Reward";

// Trophies show no count: the cup is the reward.
bool IsTrophy(int rewardId);
// "Event_Reward_{id}", followed by "_{eventId}" for a trophy.
std::string IconName(int rewardId, int eventId);

}  // namespace EventRewardPictures

}  // namespace kelvario
