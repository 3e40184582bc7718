#pragma once

#include "data/modules/data_base.h"
#include "data/rows/reward_rows.h"

namespace kelvario {

// The pieces of the room ("categories") and their variants ("levels").
class DataSpace final : public TableModule<DRSpace> {
public:
    std::vector<int> GetAllCategory() const;
    int GetLevelLength(int category) const;
    bool HasLevel(int category, int level) const;

    // These log an error for a level that does not exist.
    int GetPrice(int category, int level) const;
    std::string GetCondition(int category, int level) const;
    std::string GetName(int category, int level) const;

private:
    RowPtr<DRSpace> FindLevel(int category, int level) const;
    DRSpace LevelOrBlank(int category, int level) const;
};

}  // namespace kelvario
