/*
 * Offers the tool rows as a list, by id, or through a random id, which is 0 without rows.
 */
#pragma once

#include "data/modules/data_base.h"
#include "data/rows/reward_rows.h"

namespace kelvario {

// The catalogue of tools.
class DataTools final : public TableModule<DRTools> {
public:
    const std::vector<RowPtr<DRTools>>& GetAllToolData() const { return Rows(); }
    RowPtr<DRTools> GetToolDataById(int id) const { return FindRow(id); }
    int GetRandomDataId() const;
};

}  // namespace kelvario
