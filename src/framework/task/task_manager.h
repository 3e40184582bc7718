#pragma once

#include <list>
#include <string>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/pool/reference_pool.h"
#include "framework/task/framework_task.h"

namespace kelvario::FrameworkTasks {

// Runs its tasks once a frame, higher priorities first, and returns each to the reference pool in the frame in which
// it ends. Keep a task's serial id, not the task.
class TaskManager final : public FrameworkComponent, public FrameworkModule {
public:
    int Count() const { return static_cast<int>(m_Tasks.size()); }

    template <typename Task>
    Task& GenerateTask(int priority = TaskBase::DefaultPriority) {
        return static_cast<Task&>(AddTask(ReferencePool::Acquire<Task>(), priority));
    }

    // False when the task has ended already or is not listed.
    bool CancelTask(int serialId, const std::string& reason = {});
    bool CancelTask(const TaskBase* task, const std::string& reason = {});
    void CancelAllTasks(const std::string& reason = {});

    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    TaskBase& AddTask(Pooled<TaskBase> task, int priority);

    // A list, because a task's action may add tasks in the middle of a walk.
    std::list<Pooled<TaskBase>> m_Tasks;
    int m_Serial = 0;
};

}  // namespace kelvario::FrameworkTasks
