#pragma once

#include "data/modules/data_base.h"
#include "data/rows/task_rows.h"

namespace kelvario {

// What each stage of the task box needs and holds. Stages count from 1, and the last row repeats for ever.
class DataTaskBox final : public TableModule<DRTaskBox> {
public:
    // The largest int without rows, so that the box never fills.
    int GetCurrentNeedCount(int currentStage) const;
    int GetCurrentBoxId(int currentStage) const;

private:
    std::string TableName() const override { return PerEventMap("TaskBox"); }
    RowPtr<DRTaskBox> RowOfStage(int stage) const;
};

}  // namespace kelvario
