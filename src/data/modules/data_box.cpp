/*
 * Looks up boxes by the number of their EnumBox value. A box without a row gives no money and
 * level -1.
 */
#include "data/modules/data_box.h"

#include <algorithm>

#include "data/player/user_game_data_component.h"

namespace kelvario {

double DataBox::GetMoneyByType(EnumBox type) const {
    const RowPtr<DRBox> box = GetBoxDataByType(type);
    return box ? Player().GetInstantCount(box->Money) : 0;
}

int DataBox::GetBoxLevelByType(EnumBox type) const {
    const RowPtr<DRBox> box = GetBoxDataByType(type);
    return box ? box->Level : -1;
}

std::vector<RowPtr<DRBox>> DataBox::GetShopShowBoxList() const {
    std::vector<RowPtr<DRBox>> boxes = Rows();
    // Works on a copy, so the table keeps its order. The stable partition turns ids 1, 2, 3 into
    // 3, 1, 2.
    std::stable_partition(boxes.begin(), boxes.end(),
                          [](const auto& box) { return box->Id == static_cast<int>(EnumBox::DailyBox); });
    return boxes;
}

}  // namespace kelvario
