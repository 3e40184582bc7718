#pragma once

#include "data/rows/data_row.h"

namespace kelvario {

// A chapter of the career, or the map of a live event.
struct DRMap : DataRow<DRMap> {
    int Id = 0;
    std::string MapName;
    double Multiple = 0;  // multiplies all income
    int IconIndex = 0;
    std::string TypeName;  // the four upgrade types' display names, joined by ';'
    double IdleInitialValue = 0;
    double TapInitialValue = 0;
    std::string Box;                     // the reward for finishing: "type:count", or a number of small chests
    std::string Custom;                  // the avatar won; for an event map, the rule that opens the leaderboard
    std::vector<int> CollectionUpgrade;  // copies that each card level costs in the event world
    std::string SpaceReward;             // "category;level"

    KV_ROW_COLUMNS(Map, Id, MapName, Multiple, IconIndex, TypeName, IdleInitialValue, TapInitialValue, Box, Custom,
                   CollectionUpgrade, SpaceReward)

    // The comma-separated form has one unused cell before SpaceReward.
    static constexpr int kSkippedTextCell = 10;
};

// Something in a studio that can be upgraded.
struct DRUpgradeItem : DataRow<DRUpgradeItem> {
    int Id = 0;
    std::string ElementName;
    int ElementGroup = 0;  // an EnumUpgradeType
    int MapID = 0;
    std::string ResourceName;

    KV_ROW_COLUMNS(UpgradeItem, Id, ElementName, ElementGroup, MapID, ResourceName)
};

// One level of an item's ladder.
struct DRUpgradeInfoMap : DataRow<DRUpgradeInfoMap> {
    int Id = 0;
    int GroupID = 0;
    int ItemID = 0;
    int Level = 0;
    int BigLevel = 0;                // the stage that the studio shows; each one past the first is a star
    double IncreasedIdleProfit = 0;  // a fraction: 0.1 is 10 %
    double IncreasedTapProfit = 0;
    double UpgradePrice = 0;
    int Multi = 0;  // multiplies everything that the item has gained so far

    KV_ROW_COLUMNS(UpgradeInfoMap, Id, GroupID, ItemID, Level, BigLevel, IncreasedIdleProfit, IncreasedTapProfit,
                   UpgradePrice, Multi)
};

// A fans milestone.
struct DRUnlockFansReward : DataRow<DRUnlockFansReward> {
    int Id = 0;
    double FansNumber = 0;
    std::int64_t NeedTime = 0;  // seconds from the milestone before
    double RewardsTime = 0;     // seconds of idle income paid

    KV_ROW_COLUMNS(UnlockFansReward, Id, FansNumber, NeedTime, RewardsTime)
};

}  // namespace kelvario
