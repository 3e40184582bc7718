/*
 * Groups the upgrade rows by item into ladders, kept in table order, and derives prices, level
 * limits and profits from them. OnLoad builds the ladders and needs DataUpgradeItem to be loaded
 * already, since items without rows of their own borrow a ladder. Lookups by level index straight
 * into a ladder, so its levels must rise one by one.
 */
#include "data/modules/data_upgrade_info_map.h"

#include <algorithm>
#include <limits>

#include "data/collection_util.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "framework/base/framework_error.h"

namespace kelvario {

void DataUpgradeInfoMap::OnLoad() {
    TableModule::OnLoad();
    m_DicUpgradeInfo.clear();
    for (const auto& row : Rows()) {
        // Levels are turned into indices later, so a row out of range stops the load here.
        if (row->Level < 0 || row->Level > kHighestLevel || row->BigLevel < 0 || row->BigLevel > kHighestLevel) {
            throw FrameworkError("Row {} of {} has an impossible level.", row->Id, TableName());
        }
        m_DicUpgradeInfo[row->ItemID].push_back(row);
    }
    const auto& items = DataOf<DataUpgradeItem>();
    for (const auto& item : items.CurrentMapUpgradeItem()) {
        const auto firstOfType = m_DicUpgradeInfo.find(items.GetFirstUpgradeItemIdByType(item->ElementGroup));
        if (firstOfType != m_DicUpgradeInfo.end()) {
            // Leaves a ladder that the item already has untouched. Otherwise the item gets its own
            // list, which points to the same rows as the first item of its type.
            m_DicUpgradeInfo.try_emplace(item->Id, firstOfType->second);
        }
    }
}

void DataUpgradeInfoMap::OnUnload() {
    TableModule::OnUnload();
    m_DicUpgradeInfo.clear();
}

void DataUpgradeInfoMap::ReadNextMapUpgradeInfoData() {
    Unload();
    Preload();
}

// The span looks into the stored ladder, so it must not be kept across a load or unload.
std::span<const RowPtr<DRUpgradeInfoMap>> DataUpgradeInfoMap::LadderOf(int itemId) const {
    const auto found = m_DicUpgradeInfo.find(itemId);
    return found == m_DicUpgradeInfo.end() ? std::span<const RowPtr<DRUpgradeInfoMap>>() : found->second;
}

RowPtr<DRUpgradeInfoMap> DataUpgradeInfoMap::GetUpgradeInfoByIdAndLevel(int itemId, int level) const {
    const auto ladder = LadderOf(itemId);
    if (ladder.empty()) {
        return nullptr;
    }
    // A ladder may start at level 0 or 1: level 3 is at index 3 in the first case and 2 in the
    // second. A level below the start wraps round to a huge index and gives null.
    const auto index = static_cast<std::size_t>(level) - (ladder.front()->Level == 0 ? 0 : 1);
    return index < ladder.size() ? ladder[index] : nullptr;
}

RowPtr<DRUpgradeInfoMap> DataUpgradeInfoMap::GetLastUpgradeInfoById(int itemId) const {
    const auto ladder = LadderOf(itemId);
    return ladder.empty() ? nullptr : ladder.back();
}

int DataUpgradeInfoMap::GetUpgradeMaxLevelById(int itemId) const {
    const auto last = GetLastUpgradeInfoById(itemId);
    return last ? last->Level : 0;
}

int DataUpgradeInfoMap::GetUpgradeMaxBigLevelById(int itemId) const {
    const auto last = GetLastUpgradeInfoById(itemId);
    return last ? last->BigLevel : 1;
}

int DataUpgradeInfoMap::GetUpgradeStartLevelById(int itemId) const {
    const auto ladder = LadderOf(itemId);
    // The start level is the one just before the first row with a price. If levels 1 to 3 are free
    // and level 4 costs money, it is 3.
    const auto firstPriced = std::ranges::find_if(ladder, [](const auto& row) { return row->UpgradePrice > 0; });
    return firstPriced == ladder.end() ? 1 : (*firstPriced)->Level - 1;
}

bool DataUpgradeInfoMap::IsLockedById(int itemId) const {
    const int startLevel = GetUpgradeStartLevelById(itemId);
    // A start level of 1 means that the item is never locked. With a start level of 3, it is
    // locked while the player has it at exactly 3.
    return startLevel != 1 && Player().GetUpgradeInfoLevelById(itemId) == startLevel;
}

bool DataUpgradeInfoMap::IsUnlock(int itemId, int level) const {
    const auto ladder = LadderOf(itemId);
    const auto index = static_cast<std::size_t>(level) - 1;
    return index < ladder.size() && (level == 1 || ladder[index]->UpgradePrice > 0);
}

std::pair<int, int> DataUpgradeInfoMap::GetUpgradeBigLevelInfoByIdAndBigLevel(int itemId, int bigLevel) const {
    const auto firstLevelOf = [ladder = LadderOf(itemId)](int stage) {
        const auto row = std::ranges::find(ladder, stage, &DRUpgradeInfoMap::BigLevel);
        return row == ladder.end() ? 0 : (*row)->Level;
    };
    // With levels 1 to 10 in big level 1 and 11 to 20 in big level 2, big level 1 gives (0, 11)
    // and big level 2 gives (11, 0), where the last 0 means that no further one exists.
    return {bigLevel > 1 ? firstLevelOf(bigLevel) : 0, firstLevelOf(bigLevel + 1)};
}

double DataUpgradeInfoMap::GetUpgradePrice(const RowPtr<DRUpgradeInfoMap>& info) const {
    // A missing row costs the largest double, so that a step past the end looks unaffordable.
    return info ? CollectionUtil::BuffValue(info->UpgradePrice, TypeOfCollection::UpgradePriceDown)
                : std::numeric_limits<double>::max();
}

double DataUpgradeInfoMap::GetUpgradeItemToMaxLevelMoneyById(int itemId, int currentLevel) const {
    double money = 0;
    for (const auto& row : LadderOf(itemId)) {
        // The current level is already paid for: from level 3 of 5, only the prices of 4 and 5 are
        // added.
        money += row->Level > currentLevel ? GetUpgradePrice(row) : 0;
    }
    return money;
}

double DataUpgradeInfoMap::GetIdleAdditionByIdAndLevel(int itemId, int level) const {
    return AdditionAt(itemId, level, &DRUpgradeInfoMap::IncreasedIdleProfit);
}

double DataUpgradeInfoMap::GetTapAdditionByIdAndLevel(int itemId, int level) const {
    return AdditionAt(itemId, level, &DRUpgradeInfoMap::IncreasedTapProfit);
}

// Idle and tap profit follow the same rule and differ only in the field passed in.
double DataUpgradeInfoMap::AdditionAt(int itemId, int level, double DRUpgradeInfoMap::*profit) const {
    double sum = 0;
    for (const auto& row : LadderOf(itemId)) {
        // Relies on the ladder rising by level.
        if (row->Level > level) {
            break;
        }
        // Multi scales everything gathered so far, not just this row's profit. Profits of 10 and
        // 20 with Multi 1 and 2 give 10, then (10 + 20) * 2 = 60.
        sum = (sum + (*row).*profit) * row->Multi;
    }
    return sum;
}

}  // namespace kelvario
