#pragma once

#include "data/data_enums.h"
#include "data/modules/data_base.h"
#include "data/rows/map_rows.h"

namespace kelvario {

// The items of the loaded map. The table lists those of every map of the world; FindRow reaches them all.
class DataUpgradeItem final : public TableModule<DRUpgradeItem> {
public:
    using Items = std::vector<RowPtr<DRUpgradeItem>>;

    // In table order.
    const Items& CurrentMapUpgradeItem() const { return m_CurrentMapUpgradeItem; }
    int MapUpgradeItemCount() const { return static_cast<int>(m_CurrentMapUpgradeItem.size()); }

    // Null, and -1, for an item of another map.
    RowPtr<DRUpgradeItem> GetUpgradeItemById(int id) const;
    int GetUpgradeItemTypeById(int id) const;
    Items GetUpgradeItemListByType(EnumUpgradeType type) const;
    int GetFirstUpgradeItemIdByType(int type) const;

    // Levels left to buy.
    int GetCanUpgradeLevels(int itemId) const;
    // The items with at least `targetLevel` levels left. One of `excludeIds` counts only once it has been bought.
    std::vector<int> GetValidUpgradeItemIds(const std::vector<int>& excludeIds, int targetLevel) const;
    std::vector<int> GetValidUpgradeTypeIds(int targetLevel) const;

    void ReadNextMapUpgradeItemData() { OnLoad(); }

private:
    std::string TableName() const override { return PerWorld("UpgradeItem"); }
    void OnLoad() override;
    void OnUnload() override;

    Items m_CurrentMapUpgradeItem;
};

namespace DataExtension {

// The item of the loaded map whose next level costs least; 0 without items.
int GetCheapestUpgradeItemId();

// Whether the item has a level left to buy and the money pays for it.
bool CanAffordNextLevel(const RowPtr<DRUpgradeItem>& item);

}  // namespace DataExtension

}  // namespace kelvario
