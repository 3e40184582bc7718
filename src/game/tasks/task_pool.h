#pragma once

#include <vector>

#include "data/rows/task_rows.h"

namespace kelvario {

class TaskExclusions;

// The rows of the current map that one round of drawing can still give, each as likely as its weight.
class TaskPool {
public:
    TaskPool();

    // Null when the pool is empty. The row stays in it.
    RowPtr<DRMapTask> Draw() const;

    void Remove(const RowPtr<DRMapTask>& row);
    // Every row of that kind of task, and of the kind that it never runs together with.
    void RemoveExclusionByTaskId(int taskId);
    void RemoveLastCompleteTaskIds(const TaskExclusions& exclusions);

private:
    void RemoveSameTypeByTaskId(int taskId);

    std::vector<RowPtr<DRMapTask>> m_Rows;
};

}  // namespace kelvario
