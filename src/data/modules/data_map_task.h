#pragma once

#include <deque>
#include "data/modules/data_base.h"
#include "data/rows/task_rows.h"

namespace kelvario {

// The tasks that the loaded map offers: its tutorial tasks in order, and a pool to draw from after them.
class DataMapTask final : public TableModule<DRMapTask> {
public:
    // The pool, in table order. FindRow gives a row by its id.
    const std::vector<RowPtr<DRMapTask>>& DicMapDrTask() const { return m_Pool; }

    // Hands out the next tutorial task and remembers that it did.
    bool TryGetTutorialTask(RowPtr<DRMapTask>& drMapTask);
    bool IsAllTutorialTaskCompleted() const { return m_Tutorial.empty(); }

    // The pool rows of that task, and the other pool rows that have the same task as this one.
    std::vector<int> GetExclusionMapTaskIdsByTaskId(int taskId) const;
    std::vector<int> GetExclusionMapTaskIdsByMapTaskId(int mapTaskId) const;

    void ReadNextMapUpgradeInfoData();

private:
    std::string TableName() const override { return PerMap("MapTask"); }
    void OnLoad() override;
    void OnUnload() override;

    std::vector<RowPtr<DRMapTask>> m_Pool;
    std::deque<RowPtr<DRMapTask>> m_Tutorial;
};

}  // namespace kelvario
