#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

// Jobs that the framework runs once a frame until they end. They have nothing to do with the player's reward tasks,
// whose base class has the same name; hence the namespace.
namespace kelvario::FrameworkTasks {

enum class TaskStatus : std::uint8_t { Free, Waiting, Running, Completed, Failed, Canceled };

// A pooled job. Each hook of the base only sets the status that its name says.
class TaskBase {
public:
    static constexpr int DefaultPriority = 0;

    virtual ~TaskBase() = default;

    int SerialId() const { return m_SerialId; }
    int Priority() const { return m_Priority; }
    TaskStatus Status() const { return m_Status; }
    const std::any& UserData() const { return m_UserData; }
    void SetUserData(std::any userData) { m_UserData = std::move(userData); }

    void Initialize(int serialId, int priority);

    virtual void Clear();
    virtual void OnGenerate() { m_Status = TaskStatus::Waiting; }
    virtual void OnStart() { m_Status = TaskStatus::Running; }
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnComplete(const std::string& /*reason*/) { m_Status = TaskStatus::Completed; }
    virtual void OnFailure(const std::string& /*reason*/) { m_Status = TaskStatus::Failed; }
    virtual void OnCancel(const std::string& /*reason*/) { m_Status = TaskStatus::Canceled; }

private:
    int m_SerialId = 0;
    int m_Priority = DefaultPriority;
    TaskStatus m_Status = TaskStatus::Free;
    std::any m_UserData;
};

// Completes in the first frame in which its condition holds. It fails at its start without a condition or without an
// action to complete with.
class ConditionalTask final : public TaskBase {
public:
    using Condition = std::function<bool(ConditionalTask&)>;
    using Action = std::function<void(ConditionalTask&, const std::string& reason)>;

    void SetCondition(Condition condition) { m_Condition = std::move(condition); }
    void SetCompleteAction(Action action) { m_CompleteAction = std::move(action); }
    void SetFailureAction(Action action) { m_FailureAction = std::move(action); }
    void SetCancelAction(Action action) { m_CancelAction = std::move(action); }

    void Clear() override;
    void OnStart() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnComplete(const std::string& reason) override;
    void OnFailure(const std::string& reason) override;
    void OnCancel(const std::string& reason) override;

private:
    void Run(Action action, const std::string& reason);

    Condition m_Condition;
    Action m_CompleteAction;
    Action m_FailureAction;
    Action m_CancelAction;
};

}  // namespace kelvario::FrameworkTasks
