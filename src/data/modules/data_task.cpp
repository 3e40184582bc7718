/*
 * Builds tasks from their rows: a new task receives its map task row, a restored one its unique id
 * instead, and an unknown task id gives null.
 */
#include "data/modules/data_task.h"

#include "game/tasks/task_kinds.h"

namespace kelvario {

std::shared_ptr<TaskBase> DataTask::GetTaskBaseById(int id, const RowPtr<DRMapTask>& drMapTask) const {
    const RowPtr<DRTask> task = FindRow(id);
    return task ? TaskKinds::Create(task, drMapTask, "") : nullptr;
}

std::shared_ptr<TaskBase> DataTask::GetTaskBaseByUniqueId(const std::string& uniqueId, int id) const {
    const RowPtr<DRTask> task = FindRow(id);
    return task ? TaskKinds::Create(task, nullptr, uniqueId) : nullptr;
}

}  // namespace kelvario
