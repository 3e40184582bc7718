#pragma once

#include <string>

#include "data/rows/reward_rows.h"
#include "game/game_events.h"
#include "game/tasks/task_base.h"

// The kinds of task that count up to a number which their row gives.
namespace kelvario {

// The row's number is the target, and the description names it.
class CountingTask : public TaskBase {
public:
    explicit CountingTask(const TaskSeed& seed);

    std::string GetTaskDes() const override { return Describe(WholeText(_target)); }
};

// Something to be done once, or "3 times".
class RepeatTask : public CountingTask {
public:
    using CountingTask::CountingTask;

    std::string GetTaskDes() const override;
};

// Each such event is one step.
template <typename Event>
class EventCountTask : public RepeatTask {
public:
    using RepeatTask::RepeatTask;

protected:
    void SubscribeTaskEvent() override { CountEach<Event>(); }
};

using TaskCatchDonation = EventCountTask<CatchDonationEventArgs>;
using TaskCatchGift = EventCountTask<CatchGiftEventArgs>;
using TaskTapScreen = EventCountTask<TapScreenEventArgs>;

class TaskWatchAnyAd final : public EventCountTask<AdsCompleteEventArgs> {
public:
    using EventCountTask::EventCountTask;

protected:
    void ShowTarget() const override;
};

// Advertisements watched for one of the two doublings. It is not drawn while that one has long to run.
template <EnumAdBooster Booster>
class WatchBoosterAdTask final : public RepeatTask {
public:
    using RepeatTask::RepeatTask;

    bool IsTaskValid() const override;

protected:
    void SubscribeTaskEvent() override;
    void ShowTarget() const override;

private:
    static constexpr bool kIsIdle = Booster == EnumAdBooster::DoubleIdleIncome;
};

using TaskWatchIdleAd = WatchBoosterAdTask<EnumAdBooster::DoubleIdleIncome>;
using TaskWatchTapAd = WatchBoosterAdTask<EnumAdBooster::DoubleTapIncome>;

class TaskCollectBullion final : public CountingTask {
public:
    using CountingTask::CountingTask;

protected:
    void SubscribeTaskEvent() override;
    void ShowTarget() const override;
};

class TaskSpendBullion final : public CountingTask {
public:
    using CountingTask::CountingTask;

protected:
    void SubscribeTaskEvent() override;
    void ShowTarget() const override;
};

// Run the battery empty. An energy drink keeps it full, so drinking one does the task instead.
class TaskUseOutOfBattery final : public CountingTask {
public:
    using CountingTask::CountingTask;

protected:
    void SubscribeTaskEvent() override;
    void CheckIfTaskHasAlreadyCompleted() override;
};

// One use of any tool.
class TaskUseAnyOneTool : public TaskBase {
public:
    explicit TaskUseAnyOneTool(const TaskSeed& seed);

    std::string GetTaskDes() const override { return Describe(); }

protected:
    void SubscribeTaskEvent() override { CountEach<UseOneToolEventArgs>(); }
    void ShowTarget() const override;
};

// One use of the tool whose id the row gives. Its icon is in the shop's atlas.
class TaskUseOneTool final : public TaskUseAnyOneTool {
public:
    explicit TaskUseOneTool(const TaskSeed& seed);

    std::string GetTaskDes() const override { return Describe(_toolItem->Name); }
    std::string GetIconName() const override { return "Booster_" + _toolItem->ImageName; }

protected:
    void SubscribeTaskEvent() override;

private:
    RowPtr<DRTools> _toolItem;
};

}  // namespace kelvario
