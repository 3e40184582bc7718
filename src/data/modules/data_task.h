#pragma once

#include "data/modules/data_base.h"
#include "data/rows/task_rows.h"

namespace kelvario {

class TaskBase;

// The kinds of task, and the way from a row to a running task.
class DataTask final : public TableModule<DRTask> {
public:
    RowPtr<DRTask> GetTaskDataById(int taskId) const { return FindRow(taskId); }

    // A new task, and one restored from the save. Null when there is no such row or no such kind.
    std::shared_ptr<TaskBase> GetTaskBaseById(int id, const RowPtr<DRMapTask>& drMapTask) const;
    std::shared_ptr<TaskBase> GetTaskBaseByUniqueId(const std::string& uniqueId, int id) const;
};

}  // namespace kelvario
