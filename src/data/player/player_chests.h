#pragma once

#include "data/data_enums.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kelvario {

// An unopened chest.
struct ChestData {
    EnumBox enumBox = EnumBox::None;
    std::string reason;  // where it came from: "gold", "free_video", "task", "free", "complete_map" or "event"
};

// Chests are told apart by identity, since two may look the same.
using ChestPtr = std::shared_ptr<const ChestData>;
using ChestQueue = std::deque<ChestPtr>;

// The unopened chests of the active world, the draw of their cards, and the daily chests.
class PlayerChests {
public:
    void InitBox();
    // Returns the chests added, for the chest screen.
    ChestQueue AddBox(EnumBox boxType, int count, const std::string& reason);
    int GetBoxCount() const { return static_cast<int>(m_ChestDataList.size()); }
    // The best chest, the oldest among equals; null without any.
    ChestPtr GetNextBox() const;
    // Draws the chest's cards into the collection and appends their ids to `cards`. Returns, for each, its level and
    // its spare copies just after it was added. The chest stays in the list until OpenBox.
    std::deque<std::pair<int, int>> GetCollections(const ChestData& chest, std::vector<int>& cards);
    // Takes the chest off the list; null means the next one.
    void OpenBox(ChestPtr chest = nullptr);
    // Stores the list and saves.
    void Save() const;
    // Gives the one free chest that introduces the cards, once it is due.
    void CheckGuideBox();

    int GetDailyChestCount() const;
    void BuyDailyChest();
    void TryToRefreshDailyChestCount();

private:
    std::vector<ChestPtr> m_ChestDataList;
};

}  // namespace kelvario
