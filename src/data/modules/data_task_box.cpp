/*
 * Looks up the score and box of a stage by its position in the table, not by row id.
 */
#include "data/modules/data_task_box.h"

#include <algorithm>
#include <limits>

namespace kelvario {

RowPtr<DRTaskBox> DataTaskBox::RowOfStage(int stage) const {
    if (Rows().empty()) {
        return nullptr;
    }
    // With five rows, stage 1 reads index 0, stage 9 reads index 4, and stage 0 counts as stage 1.
    return Rows()[static_cast<std::size_t>(std::clamp(stage, 1, static_cast<int>(Rows().size())) - 1)];
}

int DataTaskBox::GetCurrentNeedCount(int currentStage) const {
    const RowPtr<DRTaskBox> row = RowOfStage(currentStage);
    return row ? row->NeedScore : std::numeric_limits<int>::max();
}

int DataTaskBox::GetCurrentBoxId(int currentStage) const {
    const RowPtr<DRTaskBox> row = RowOfStage(currentStage);
    return row ? row->BoxId : 0;
}

}  // namespace kelvario
