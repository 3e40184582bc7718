#include "framework/task/framework_task.h"

namespace kelvario::FrameworkTasks {

void TaskBase::Initialize(int serialId, int priority) {
    m_SerialId = serialId;
    m_Priority = priority;
}

void TaskBase::Clear() {
    Initialize(0, DefaultPriority);
    m_Status = TaskStatus::Free;
    m_UserData.reset();
}

void ConditionalTask::Clear() {
    TaskBase::Clear();
    m_Condition = nullptr;
    m_CompleteAction = nullptr;
    m_FailureAction = nullptr;
    m_CancelAction = nullptr;
}

void ConditionalTask::OnStart() {
    TaskBase::OnStart();
    if (!m_Condition) {
        OnFailure("Condition is invalid.");
    } else if (!m_CompleteAction) {
        OnFailure("Complete action is invalid.");
    }
}

void ConditionalTask::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_Condition(*this) && Status() == TaskStatus::Running) {
        OnComplete("Conditional reach");
    }
}

void ConditionalTask::OnComplete(const std::string& reason) {
    TaskBase::OnComplete(reason);
    Run(m_CompleteAction, reason);
}

void ConditionalTask::OnFailure(const std::string& reason) {
    TaskBase::OnFailure(reason);
    Run(m_FailureAction, reason);
}

void ConditionalTask::OnCancel(const std::string& reason) {
    TaskBase::OnCancel(reason);
    Run(m_CancelAction, reason);
}

void ConditionalTask::Run(Action action, const std::string& reason) {
    if (action) {
        action(*this, reason);
    }
}

}  // namespace kelvario::FrameworkTasks
