#pragma once

#include "data/data_enums.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelvario {

// The saved form of the collection.
struct CollectionModel {
    std::vector<int> m_Collections;
    std::vector<int> m_New;
};

// The cards of the active world. Spare copies of a card are spent on its levels, and the levels of all cards add up to
// the bonuses that CollectionUtil applies.
class PlayerCards {
public:
    static constexpr int kStarsThatUnlockCards = 12;

    void InitCollection();
    bool IsCollectionUnlocked() const;

    void AddCollection(TypeOfCollectionQuality quality, int id, const std::string& reason);
    // Returns the card's id, or 0 if the quality has no card.
    int AddRandomCollectionByType(TypeOfCollectionQuality quality, const std::string& reason);

    bool IsCollectionCollected(int id) const;
    const std::vector<int>& GetAllCollectedCollection() const { return m_Model.m_Collections; }
    int GetUnusedCollectionCount(int id) const;
    int GetUsedCollectionCount(int id) const;

    // Entry i is the number of copies that level i + 1 costs.
    std::vector<int> GetCollectionUpgradeRequire() const;
    // 0 for a card that is not owned. `remainCount` gets the spent copies that no level accounts for.
    int GetCollectionLevel(int id) const;
    int GetCollectionLevel(int id, int& remainCount) const;
    // The level that the card would have with all its spare copies spent.
    int GetPotentialCollectionLevel(int id) const;
    bool IsCollectionMaxLevel(int id) const;
    bool CanCollectionUpgrade(int id) const;
    bool CanCollectionUpgrade(int id, int cardCount) const;
    bool TryUpgradeCollection(int id);

    bool IsNewCollection(int id) const;
    bool IsNewOrUpgradeCollection(int id) const;
    bool CanAnyCollectionUpgrade() const;
    int GetUpgradeCollectionCount() const;
    int GetNewOrUpgradeCollectionCount() const;
    bool IsCollectionEntryTipShow() const;
    void ClearNewCollection();

    // The summed bonus of a kind; an item's own bonus has the key UpgradeItemUp + item id.
    float GetCollectionBuffValue(TypeOfCollection kind) const;
    float GetCollectionBuffValue(int key) const;
    static int BuffKey(TypeOfCollection kind, int itemId);
    // None while no owned card contributes.
    std::optional<float> FindCollectionBuff(int key) const;
    void RefreshCollectionBuff();
    void SaveCollectionModel() const;

    // For the debug panel.
    int ConvertLevelToCount(int level) const;
    void SetSingleCollectionLevel(int id, int level);
    void SetQualityCollectionLevel(TypeOfCollectionQuality quality, int level);
    void SetAllCollectionLevel(int level);
    void ResetAllCard();

private:
    void DropCardsOfPastEvent();

    CollectionModel m_Model;
    std::map<int, float> m_DicCollectionBuff;
};

}  // namespace kelvario
