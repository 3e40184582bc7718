#pragma once

#include "data/modules/data_base.h"
#include "data/rows/reward_rows.h"

namespace kelvario {

// The kinds of chest of the active world.
class DataBox final : public TableModule<DRBox> {
public:
    RowPtr<DRBox> GetBoxDataByType(EnumBox type) const { return FindRow(static_cast<int>(type)); }
    RowPtr<DRBox> GetBoxDataById(int id) const { return FindRow(id); }
    // The money that comes with each card.
    double GetMoneyByType(EnumBox type) const;
    int GetBoxLevelByType(EnumBox type) const;
    // The daily chest first.
    std::vector<RowPtr<DRBox>> GetShopShowBoxList() const;

private:
    std::string TableName() const override { return PerEventMap("Box"); }
};

}  // namespace kelvario
