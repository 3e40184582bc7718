#include "framework/task/task_manager.h"

#include <algorithm>

#include "framework/base/framework_error.h"

namespace kelvario::FrameworkTasks {
namespace {

bool IsUnderWay(const TaskBase& task) {
    return task.Status() == TaskStatus::Waiting || task.Status() == TaskStatus::Running;
}

}  // namespace

bool TaskManager::CancelTask(int serialId, const std::string& reason) {
    const auto found = std::ranges::find(m_Tasks, serialId, &TaskBase::SerialId);
    if (found == m_Tasks.end() || !IsUnderWay(**found)) {
        return false;
    }
    (*found)->OnCancel(reason);
    return true;
}

bool TaskManager::CancelTask(const TaskBase* task, const std::string& reason) {
    if (!task) {
        throw FrameworkError("Task is invalid.");
    }
    return CancelTask(task->SerialId(), reason);
}

void TaskManager::CancelAllTasks(const std::string& reason) {
    const int lastSerial = m_Serial;
    for (const auto& task : m_Tasks) {
        if (task->SerialId() <= lastSerial && IsUnderWay(*task)) {
            task->OnCancel(reason);
        }
    }
}

void TaskManager::UpdateModule(float elapseSeconds, float realElapseSeconds) {
    // A task made during the walk waits for the next frame, so one that makes its own successor cannot hold the frame.
    const int lastSerial = m_Serial;
    for (auto position = m_Tasks.begin(); position != m_Tasks.end();) {
        TaskBase& task = **position;
        if (task.Status() == TaskStatus::Free) {
            throw FrameworkError("Task status is invalid.");
        }
        if (task.Status() == TaskStatus::Waiting && task.SerialId() <= lastSerial) {
            task.OnStart();
        }
        if (task.Status() == TaskStatus::Running) {
            task.OnUpdate(elapseSeconds, realElapseSeconds);
        }
        position = IsUnderWay(task) ? std::next(position) : m_Tasks.erase(position);
    }
}

void TaskManager::Shutdown() {
    CancelAllTasks();
    m_Tasks.clear();
}

TaskBase& TaskManager::AddTask(Pooled<TaskBase> task, int priority) {
    task->Initialize(++m_Serial, priority);
    task->OnGenerate();
    const auto firstLower =
        std::ranges::find_if(m_Tasks, [priority](const auto& listed) { return listed->Priority() < priority; });
    return **m_Tasks.insert(firstLower, std::move(task));
}

}  // namespace kelvario::FrameworkTasks
