#pragma once

#include "data/data_enums.h"
#include "data/modules/data_base.h"
#include "data/rows/map_rows.h"

namespace kelvario {

// The maps of the active world, and what finishing one gives.
class DataMap final : public TableModule<DRMap> {
public:
    RowPtr<DRMap> GetDRMapByMapId(int mapId) const { return FindRow(mapId); }
    RowPtr<DRMap> GetCurrentDRMap() const;
    // Null on the last map.
    RowPtr<DRMap> GetNextMapData() const;
    bool IsCurrentMapIdLastMap() const;
    int GetMapCount() const { return static_cast<int>(Rows().size()); }
    // For the map list, which keeps the last map a secret until the player gets there.
    std::vector<RowPtr<DRMap>> GetAllMapData() const;

    std::vector<int> GetCollectionUpgradeRequire(int mapId) const;
    bool TryGetMapAvatarId(int mapId, int& id) const;
    bool TryGetMapSpaceReward(int mapId, std::pair<int, int>& categoryAndLevel) const;
    // The chest type and how many; (None, 0) without a reward.
    std::pair<EnumBox, int> GetCurrentMapRewardBox() const;
    std::string GetCurrentMapTypeName(EnumUpgradeType upgradeType) const;
    int GetCurrentMapIconIndex() const;

private:
    std::string TableName() const override { return PerWorld("Map"); }
};

}  // namespace kelvario
