#pragma once

#include "data/rows/map_rows.h"

namespace kelvario {

// The level of each item of the loaded map, and the stars that those levels have earned.
class PlayerUpgrades {
public:
    // 1 for an item that is not on this map.
    int GetUpgradeInfoLevelById(int id) const;
    RowPtr<DRUpgradeInfoMap> GetUpgradeInfoById(int id) const;
    // Null at the item's last level.
    RowPtr<DRUpgradeInfoMap> GetNextLevelUpgradeInfoById(int id) const;

    // Buys one level and returns its row, or null if there is none to buy. The caller has checked the money.
    RowPtr<DRUpgradeInfoMap> DoUpgradeById(int id, double price);

    double GetIdleAllUpgradeAddition() const;
    double GetTapAllUpgradeAddition() const;
    // What finishing the map would cost.
    double GetAllUpgradeItemToMaxLevelMoney() const;
    int GetCurrentAllUpgradeLevels() const;
    // Levels bought on this map.
    int CurrentUpgradeCount() const;

    int GetCurrentStarCount() const;
    double CurrentStarCount() const;
    int GetTotalNeedStarCount() const;
    float GetCurrentMapProgress() const;

    // Reads the saved levels of the loaded map. `force` also rewrites the saved list of its items.
    void InitUpgradeInfo(bool force);
    void SaveUpgradeInfo() const;
    void SaveUpgradeInfoIds() const;

private:
    struct ItemLevel {
        int id = 0;
        int startLevel = 0;
        int level = 0;
    };

    template <class Term>
    auto Sum(Term term) const;

    std::vector<ItemLevel> m_Levels;
    mutable double m_CurrentStarCount = 0;  // 0 until counted
};

}  // namespace kelvario
