#pragma once

#include "data/modules/data_base.h"
#include "data/rows/reward_rows.h"

namespace kelvario {

// The cards of the active world, and the draw among them.
class DataCollection final : public TableModule<DRCollection> {
public:
    // The ids of the cards that are in play.
    std::vector<int> GetAllCollection() const;
    RowPtr<DRCollection> GetCollection(int id) const { return FindRow(id); }
    bool CollectionDataIsEmpty() const { return Rows().empty(); }
    CardBoosterType GetBoosterType(TypeOfCollection kind) const;
    double GetCollectionBooster(int id, int level) const;

    // Cards that lag behind the others come up more often. Null if the quality has no card in play.
    RowPtr<DRCollection> GetRandomCollectionByQuality(TypeOfCollectionQuality quality) const;
    // The weight of each candidate, given the levels that they could reach.
    static std::vector<int> DrawWeights(const std::vector<int>& potentialLevels);

private:
    std::string TableName() const override { return PerEventMap("Collection"); }
    void OnLoad() override;
    void OnUnload() override;

    std::map<TypeOfCollection, CardBoosterType> m_BoosterTypes;
};

}  // namespace kelvario
