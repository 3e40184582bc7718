#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/rows/task_rows.h"
#include "engine/core/handle.h"
#include "util/event_subscriber.h"

namespace kelvario {

// What a task is built from. A new task has a map-task row; one restored from the save has none.
struct TaskSeed {
    RowPtr<DRTask> task;
    RowPtr<DRMapTask> mapTask;
    std::string uniqueId;
};

enum class TaskRewardType {
    Cash = 0,           // an amount fixed when the task was made
    Bullion = 1,        // which cards do not raise
    IncomeSeconds = 2,  // so many seconds of the idle income at the moment of the claim
};

// A reward task: progress towards a target, and what it pays. A kind says what the target is and which events move
// the progress; counting, saving, completing and paying are all done here. Every value is kept in the save under the
// task's unique id, so a task can be rebuilt from that id alone. A constructor throws for a text it cannot read.
class TaskBase : public Tracked {
public:
    static constexpr std::string_view ParamTaskId = "TaskId";
    static constexpr std::string_view ParamProgress = "Progress";
    static constexpr std::string_view ParamTargetConfig = "TargetConfig";
    static constexpr std::string_view ParamRewardType = "RewardType";
    static constexpr std::string_view ParamRewardCount = "RewardCount";

    explicit TaskBase(const TaskSeed& seed);
    virtual ~TaskBase() = default;

    const std::string& UniqueId() const { return TASK_UNIQUE_ID; }
    int TaskId() const { return _taskData->Id; }
    bool NeedRefresh() const { return _taskData->NeedRefresh; }
    int Score() const { return _taskData->Score; }

    TaskRewardType RewardType() const { return _rewardType; }
    // Fixed cash comes with the cards' bonus.
    double RewardCount() const;
    // The reward as analytics reports it: 0 unless it is of that type.
    double RewardOfType(TaskRewardType type) const { return type == _rewardType ? RewardCount() : 0; }
    std::string RewardText() const;

    virtual std::string GetTaskDes() const = 0;
    virtual std::string GetProgressStr() const;
    // A sprite of the task atlas.
    virtual std::string GetIconName() const { return _taskData->ClassName; }
    // From 0 to 1. A target of 0 counts as full.
    double GetProgressBarProgress() const;
    bool IsTaskComplete() const { return GetProgressBarProgress() >= 1; }

    // Whether a task that was just drawn can be done at all.
    virtual bool IsTaskValid() const { return true; }

    // Begins to listen, unless the task is finished.
    void Start();
    void ReleaseTaskEvent() { _eventSubscriber.UnSubscribeAll(); }

    // The row's go button: lets a guide for this kind start, then takes the player to where the task is done.
    void GoToTarget() const;

    // Ends the task and takes it out of the save. Only a real claim pays.
    void ClaimTask(bool realClaim);
    void ForceRemoveTask() { ClaimTask(false); }
    static void RemoveSavedParams(const std::string& uniqueId);

    bool CanRestore() const { return !GetTaskProgress().empty(); }

protected:
    static constexpr std::string_view TARGET = "TARGET";
    static constexpr std::string_view ITEM_ID = "ITEM_ID";
    static constexpr std::string_view ITEM_START_LEVEL = "ITEM_START_LEVEL";
    static constexpr std::string_view TYPE_ID = "TYPE_ID";

    virtual void SubscribeTaskEvent() = 0;
    virtual void CheckIfTaskHasAlreadyCompleted() {}
    // The kind's part of the go button. Most tasks are done on the main screen, so this closes the task list.
    virtual void ShowTarget() const;
    // What the bar and the text measure against the target.
    virtual double ShownProgress() const { return _progress; }
    virtual std::string ProgressToText() const;
    virtual void RaiseProgressEvent() const;

    // Calls `handler` with each such event until the task ends.
    template <typename Event, typename Handler>
    void On(Handler handler) {
        _eventSubscriber.Subscribe<Event>(this, std::move(handler));
    }
    template <typename Event>
    void CountEach() {
        On<Event>([this] { Advance(1); });
    }

    // One step: saves it, reports it, and completes the task if the target is reached. Advance ignores losses.
    void SetProgress(double progress);
    void Advance(double amount);
    void SaveTaskProgress() const { SaveParam(ParamProgress, ProgressToText()); }
    void CompleteTask();

    void SaveParam(std::string_view param, std::string_view text) const;
    std::string GetParam(std::string_view param, std::string_view defaultText = {}) const;
    std::string GetTaskProgress() const { return GetParam(ParamProgress); }

    // The task had no saved progress when it was built.
    bool IsNew() const { return m_IsNew; }
    const std::string& TargetConfig() const { return _taskTargetConfig; }
    // The row's description, with `suffix` appended and {0} and {1} filled in.
    std::string Describe(std::string_view first = {}, std::string_view second = {}, std::string_view suffix = {}) const;

    static int ReadInt(std::string_view text);
    static double ReadDouble(std::string_view text);
    static std::string WholeText(double number);
    static std::string AmountText(double number);

    double _progress = 0;
    double _target = 0;

private:
    std::string KeyOf(std::string_view param) const { return TASK_UNIQUE_ID + std::string(param); }
    void ReadTargetConfig(const DRMapTask* mapTask);
    void ReadRewardTypeAndCount(const DRMapTask* mapTask);
    void PayReward() const;

    std::string TASK_UNIQUE_ID;
    RowPtr<DRTask> _taskData;
    std::string _taskTargetConfig;
    EventSubscriber _eventSubscriber;
    TaskRewardType _rewardType = TaskRewardType::Cash;
    double _rewardCount = 0;
    bool m_IsNew = false;
};

}  // namespace kelvario
