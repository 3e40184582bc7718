#pragma once

#include "data/modules/data_base.h"
#include "data/rows/map_rows.h"

namespace kelvario {

// The ladder of levels of each item of the loaded map. It must load after DataUpgradeItem.
class DataUpgradeInfoMap final : public TableModule<DRUpgradeInfoMap> {
public:
    using Ladder = std::vector<RowPtr<DRUpgradeInfoMap>>;

    // A level beyond this, in a table or in the save, is damage.
    static constexpr int kHighestLevel = 1000000;

    // By item id. An item without rows of its own has the ladder of the first item of its type.
    const std::map<int, Ladder>& DicUpgradeInfo() const { return m_DicUpgradeInfo; }

    // Null beyond the ladder.
    RowPtr<DRUpgradeInfoMap> GetUpgradeInfoByIdAndLevel(int itemId, int level) const;
    RowPtr<DRUpgradeInfoMap> GetLastUpgradeInfoById(int itemId) const;
    int GetUpgradeMaxLevelById(int itemId) const;
    int GetUpgradeMaxBigLevelById(int itemId) const;
    // The last of the free levels, which the player owns from the start.
    int GetUpgradeStartLevelById(int itemId) const;
    bool IsLockedById(int itemId) const;
    bool IsUnlock(int itemId, int level) const;
    // The first level of that stage (0 for stage 1) and of the next one (0 without one).
    std::pair<int, int> GetUpgradeBigLevelInfoByIdAndBigLevel(int itemId, int bigLevel) const;

    // With the cards' discount; the largest double for null.
    double GetUpgradePrice(const RowPtr<DRUpgradeInfoMap>& info) const;
    double GetUpgradeItemToMaxLevelMoneyById(int itemId, int currentLevel) const;

    double GetIdleAdditionByIdAndLevel(int itemId, int level) const;
    double GetTapAdditionByIdAndLevel(int itemId, int level) const;

    void ReadNextMapUpgradeInfoData();

private:
    std::string TableName() const override { return PerMap("UpgradeInfoMap"); }
    void OnLoad() override;
    void OnUnload() override;

    std::span<const RowPtr<DRUpgradeInfoMap>> LadderOf(int itemId) const;
    double AdditionAt(int itemId, int level, double DRUpgradeInfoMap::*profit) const;

    std::map<int, Ladder> m_DicUpgradeInfo;
};

}  // namespace kelvario
