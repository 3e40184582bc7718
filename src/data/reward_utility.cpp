/*
 * Applies pairs of id and count to the player one at a time. The id picks the route: places become
 * room trophies, the tool range is looked up in the tool table, and bullion and furniture coins
 * change the player's balance. An id outside these changes nothing.
 */
#include "data/reward_utility.h"

#include "data/modules/data_space.h"
#include "data/modules/data_tools.h"
#include "data/player/player_support.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"

namespace kelvario {

namespace {

constexpr int kTrophiesPerEvent = 3;

void GrantTool(EnumRewardItem item, int count) {
    for (const RowPtr<DRTools>& tool : DataOf<DataTools>().GetAllToolData()) {
        // Rows are matched by the enumerator's text, so EnumName must equal what ToString gives;
        // without a match nothing is granted.
        if (tool->EnumName != ToString(item)) {
            continue;
        }
        for (int use = 0; use < BoundedRepeat(count); ++use) {
            Player().UseTool(*tool);
        }
    }
}

void GrantTrophy(int place) {
    const std::shared_ptr<EventActivity> event = ActivityController::Instance().OpenedEvent();
    if (!event) {
        Log::Error("cannot find event activity!");
        return;
    }
    // Each event owns three consecutive levels: place 2 is level 2 in the first event and 3 * 1 +
    // 2 = 5 in the next. Working in double keeps an extreme id from overflowing an integer. An
    // event before the first gives zero or less, which is refused below.
    const double eventsBefore = static_cast<double>(event->EventId()) - EventActivity::kFirstEventId;
    const int level = Numbers::ToInt(kTrophiesPerEvent * eventsBefore + place);
    if (level <= 0 || !DataOf<DataSpace>().HasLevel(PlayerRoom::kTrophyCategory, level)) {
        Log::Error("Event {} has no trophy for place {}.", event->EventId(), place);
        return;
    }
    Player().UnlockSpaceLevel(PlayerRoom::kTrophyCategory, level);
    BehaviorTrackerUtil::TrackGetTrophy(fmt::format("{0}_{1}", event->EventId(), place));
}

}  // namespace

void RewardUtility::GetRewards(std::span<const std::pair<int, int>> rewards) {
    for (const auto& [id, count] : rewards) {
        GetRewardInternal(id, count);
    }
}

void RewardUtility::GetRewardInternal(int id, int count) {
    const auto item = static_cast<EnumRewardItem>(id);
    // A trophy is won once, whatever count the event names.
    if (item >= EnumRewardItem::First && item <= EnumRewardItem::Third) {
        GrantTrophy(id - static_cast<int>(EnumRewardItem::First) + 1);
        return;
    }
    if (count <= 0) {
        return;
    }
    // This range test depends on the enumerators' order: whatever stands between these two is
    // treated as a tool.
    if (item >= EnumRewardItem::EnergyDrink && item <= EnumRewardItem::Cash5h) {
        GrantTool(item, count);
    } else if (item == EnumRewardItem::Bullion) {
        Player().ChangeBullion(true, count, "event");
    } else if (item == EnumRewardItem::FurnitureCoin) {
        Player().SetCurrentCoin(SaturatingSum(Player().CurrentCoin(), count));
        BehaviorTrackerUtil::TrackGetCoins(count);
    }
}

}  // namespace kelvario
