#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/framework_component.h"
#include "game/tasks/task_base.h"
#include "game/tasks/task_exclusions.h"

namespace kelvario {

class TaskPool;

// The player's three live tasks, and the task box that their scores fill. A claimed task is paid and replaced: by the
// map's next tutorial task while there is one, otherwise by a draw. Each world has its own tasks and its own box.
class RewardTaskComponent final : public FrameworkComponent {
public:
    using TaskPtr = std::shared_ptr<TaskBase>;

    // Restores the active world's tasks, or draws its first ones.
    void InitTasks();
    // On a new map: drops the unfinished tasks that belonged to the old one, and fills the list up.
    void RefreshTask();
    // Before leaving a world.
    void CloseTask();
    // Removes from the save all that the tasks under this key of unique ids had stored, and the list itself.
    static void ForgetSavedTasks(const std::string& uniqueIdsKey);

    // In the order they are shown.
    std::vector<TaskPtr> TaskList() const;
    // Null unless that task is live.
    TaskPtr FindTask(const std::string& uniqueId) const;
    bool IsAllTutorialTaskCompleted() const;

    // Answers the task that takes the claimed one's place, or null when none does.
    TaskPtr ClaimOneTask(std::string uniqueId);
    void SaveTask() const;
    int GetOneTaskTally();

    // The task box. Score is lost while the card collection is locked; what a full box has over goes into the next.
    void InitTaskBox();
    void SaveTaskBox() const;
    void AddScore(int score);
    std::string GetProgressText() const;
    float GetProgressValue() const;
    bool CanGetBox() const;
    void OpenTaskBox();
    int GetCurrentBoxId() const;

private:
    void RestoreTask(const std::string& uniqueId);
    void FillUp();
    TaskPtr Replace(int claimedTaskId);
    TaskPool PoolWithoutLiveTasks() const;
    TaskPtr TryCreateTutorialTask();
    TaskPtr CreateAndAddTask(TaskPool& pool);
    void AddNewTaskAndStart(const TaskPtr& task, bool isCreate);
    void RemoveTask(const TaskPtr& task);
    void ClearTasks();

    // A removed task leaves its slot empty, and the next new one takes the slot that was emptied last.
    std::vector<TaskPtr> m_Slots;
    std::vector<std::size_t> m_FreeSlots;
    TaskExclusions m_Exclusions;

    int _currentStage = 1;
    int _currentScore = 0;
    int _realNeedScore = 0;
};

}  // namespace kelvario
