/*
 * Draws weighted random rows from a list that the caller narrows between draws. Removals touch
 * this pool's own list, so a new pool starts full again.
 */
#include "game/tasks/task_pool.h"

#include "data/modules/data_map_task.h"
#include "data/modules/data_task.h"
#include "engine/core/random.h"
#include "game/tasks/task_exclusions.h"

namespace kelvario {

TaskPool::TaskPool() : m_Rows(DataOf<DataMapTask>().DicMapDrTask()) {
    // A negative weight would raise the ticket in Draw instead of lowering it.
    std::erase_if(m_Rows, [](const auto& row) { return row->Percent <= 0; });
}

RowPtr<DRMapTask> TaskPool::Draw() const {
    double totalWeight = 0;
    for (const auto& row : m_Rows) {
        totalWeight += row->Percent;
    }
    // Weights need not add up to 100. With 10, 30 and 60, a random value of 0.25 gives ticket 25;
    // the first row leaves 15, the second takes it below 0 and is drawn.
    double ticket = Random::Value() * totalWeight;
    for (const auto& row : m_Rows) {
        ticket -= row->Percent;
        if (ticket < 0) {
            return row;
        }
    }
    return nullptr;
}

void TaskPool::Remove(const RowPtr<DRMapTask>& row) {
    std::erase(m_Rows, row);
}

void TaskPool::RemoveSameTypeByTaskId(int taskId) {
    std::erase_if(m_Rows, [taskId](const auto& row) { return row->TaskId == taskId; });
}

void TaskPool::RemoveExclusionByTaskId(int taskId) {
    RemoveSameTypeByTaskId(taskId);
    // Only this kind's own row is consulted, so two kinds must name each other to be kept apart in
    // either order.
    if (const auto task = DataOf<DataTask>().GetTaskDataById(taskId); task && task->Exclusion > 0) {
        RemoveSameTypeByTaskId(task->Exclusion);
    }
}

void TaskPool::RemoveLastCompleteTaskIds(const TaskExclusions& exclusions) {
    std::erase_if(m_Rows, [&](const auto& row) { return exclusions.Contains(row->TaskId); });
}

}  // namespace kelvario
