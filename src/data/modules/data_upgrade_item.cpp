/*
 * Narrows the world's item table to the loaded map and answers questions about what can still be
 * bought there. OnLoad builds the filtered list that the lookups walk. The level queries join it
 * with the player's saved levels and the ladders of DataUpgradeInfoMap, so they need that module
 * loaded as well.
 */
#include "data/modules/data_upgrade_item.h"

#include <algorithm>
#include <limits>

#include "data/modules/data_upgrade_info_map.h"
#include "data/player/user_game_data_component.h"

namespace kelvario {

void DataUpgradeItem::OnLoad() {
    TableModule::OnLoad();
    // The map id is read once, here, so the list keeps showing the old map until OnLoad runs
    // again.
    m_CurrentMapUpgradeItem =
        RowsWhere([mapId = Player().CurrentMapId()](const DRUpgradeItem& item) { return item.MapID == mapId; });
}

void DataUpgradeItem::OnUnload() {
    TableModule::OnUnload();
    m_CurrentMapUpgradeItem.clear();
}

RowPtr<DRUpgradeItem> DataUpgradeItem::GetUpgradeItemById(int id) const {
    return FindById(m_CurrentMapUpgradeItem, id);
}

int DataUpgradeItem::GetUpgradeItemTypeById(int id) const {
    const RowPtr<DRUpgradeItem> item = GetUpgradeItemById(id);
    return item ? item->ElementGroup : -1;
}

DataUpgradeItem::Items DataUpgradeItem::GetUpgradeItemListByType(EnumUpgradeType type) const {
    Items items = m_CurrentMapUpgradeItem;
    std::erase_if(items, [type](const auto& item) { return item->ElementGroup != static_cast<int>(type); });
    return items;
}

int DataUpgradeItem::GetFirstUpgradeItemIdByType(int type) const {
    const Items items = GetUpgradeItemListByType(static_cast<EnumUpgradeType>(type));
    return items.empty() ? 0 : items.front()->Id;
}

int DataUpgradeItem::GetCanUpgradeLevels(int itemId) const {
    // A saved level above the top of the ladder gives 0, not a negative count: top 50 and level 52
    // leave 0.
    return std::max(
        0, DataOf<DataUpgradeInfoMap>().GetUpgradeMaxLevelById(itemId) - Player().GetUpgradeInfoLevelById(itemId));
}

std::vector<int> DataUpgradeItem::GetValidUpgradeItemIds(const std::vector<int>& excludeIds, int targetLevel) const {
    std::vector<int> ids;
    for (const auto& item : m_CurrentMapUpgradeItem) {
        // Start levels are free, so only a level above them counts as bought.
        const bool isBought = Player().GetUpgradeInfoLevelById(item->Id) >
                              DataOf<DataUpgradeInfoMap>().GetUpgradeStartLevelById(item->Id);
        const bool isExcluded = !isBought && std::ranges::count(excludeIds, item->Id) > 0;
        if (!isExcluded && GetCanUpgradeLevels(item->Id) >= targetLevel) {
            ids.push_back(item->Id);
        }
    }
    return ids;
}

std::vector<int> DataUpgradeItem::GetValidUpgradeTypeIds(int targetLevel) const {
    std::vector<int> types;
    for (const EnumUpgradeType type : kUpgradeTypes) {
        // The levels of the whole type are pooled: two items with 3 and 4 left meet a target of 7
        // that neither meets alone.
        std::int64_t levels = 0;
        for (const auto& item : GetUpgradeItemListByType(type)) {
            levels += GetCanUpgradeLevels(item->Id);
        }
        if (levels >= targetLevel) {
            types.push_back(static_cast<int>(type));
        }
    }
    return types;
}

int DataExtension::GetCheapestUpgradeItemId() {
    const DataUpgradeItem::Items& items = DataOf<DataUpgradeItem>().CurrentMapUpgradeItem();
    // An item without a next level sorts last. Among equal prices the first in table order wins,
    // so if every item is finished the first one is returned, not 0.
    const auto cheapest = std::ranges::min_element(items, {}, [](const auto& item) {
        const RowPtr<DRUpgradeInfoMap> next = Player().GetNextLevelUpgradeInfoById(item->Id);
        return next ? next->UpgradePrice : std::numeric_limits<double>::max();
    });
    return cheapest == items.end() ? 0 : (*cheapest)->Id;
}

bool DataExtension::CanAffordNextLevel(const RowPtr<DRUpgradeItem>& item) {
    const RowPtr<DRUpgradeInfoMap> next = Player().GetNextLevelUpgradeInfoById(item->Id);
    // `next` is null at the end of the ladder and must be tested first.
    return next && Player().CurrentMoney() >= DataOf<DataUpgradeInfoMap>().GetUpgradePrice(next);
}

}  // namespace kelvario
