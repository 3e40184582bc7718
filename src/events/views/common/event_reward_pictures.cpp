/*
 * Builds icon names from reward ids, with the trophy test deciding whether the event id becomes
 * part of the name.
 */
#include "events/views/common/event_reward_pictures.h"

#include <fmt/core.h>

#include "data/data_enums.h"

namespace kelvario {

bool EventRewardPictures::IsTrophy(int rewardId) {
    // Both ends count, and First to Third must stay consecutive.
    return rewardId >= static_cast<int>(EnumRewardItem::First) && rewardId <= static_cast<int>(EnumRewardItem::Third);
}

std::string EventRewardPictures::IconName(int rewardId, int eventId) {
    return IsTrophy(rewardId) ? fmt::format("Event_Reward_{}_{}", rewardId, eventId)
                              : fmt::format("Event_Reward_{}", rewardId);
}

}  // namespace kelvario
