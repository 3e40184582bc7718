#pragma once

#include <string>
#include <string_view>

#include "game/tasks/task_base.h"

// The kinds of task whose target depends on how the player stands when the task is made.
namespace kelvario {

// Works its target out once, and keeps it. Amounts are shown as big numbers.
class TaskTargetBase : public TaskBase {
public:
    std::string GetTaskDes() const override;
    std::string GetProgressStr() const override;

protected:
    using TargetRule = double (*)(std::string_view targetConfig);

    TaskTargetBase(const TaskSeed& seed, TargetRule rule);

    static double SecondsOfIncome(std::string_view targetConfig);
};

// Earn so many seconds' worth of idle income.
class TaskCollectMoney : public TaskTargetBase {
public:
    explicit TaskCollectMoney(const TaskSeed& seed, TargetRule rule = SecondsOfIncome) : TaskTargetBase(seed, rule) {}

protected:
    void SubscribeTaskEvent() override;
};

class TaskCollectFixedMoney final : public TaskCollectMoney {
public:
    explicit TaskCollectFixedMoney(const TaskSeed& seed) : TaskCollectMoney(seed, ReadDouble) {}

    std::string GetIconName() const override { return "TaskCollectMoney"; }
};

// Spend so many seconds' worth of idle income, less what the cards take off prices.
class TaskSpendMoney : public TaskTargetBase {
public:
    explicit TaskSpendMoney(const TaskSeed& seed, TargetRule rule = DiscountedIncome) : TaskTargetBase(seed, rule) {}

    bool IsTaskValid() const override;

protected:
    void SubscribeTaskEvent() override;
    void ShowTarget() const override;

private:
    static double DiscountedIncome(std::string_view targetConfig);
};

class TaskSpendFixedMoney final : public TaskSpendMoney {
public:
    explicit TaskSpendFixedMoney(const TaskSeed& seed) : TaskSpendMoney(seed, DiscountedAmount) {}

    std::string GetIconName() const override { return "TaskSpendMoney"; }

private:
    static double DiscountedAmount(std::string_view targetConfig);
};

// Raise the idle income to a multiple of what it is now.
class TaskIdleMoneyReach final : public TaskTargetBase {
public:
    explicit TaskIdleMoneyReach(const TaskSeed& seed) : TaskTargetBase(seed, SecondsOfIncome) {}

protected:
    void SubscribeTaskEvent() override;
};

// It differs only in its row: this one measures the idle income too.
using TaskTapMoneyReach = TaskIdleMoneyReach;

// Win the fans that are missing to a milestone so many stages ahead.
class TaskGetFans final : public TaskTargetBase {
public:
    explicit TaskGetFans(const TaskSeed& seed) : TaskTargetBase(seed, FansToStage) {}

protected:
    void SubscribeTaskEvent() override;
    double ShownProgress() const override;
    void RaiseProgressEvent() const override;

private:
    static double FansToStage(std::string_view targetConfig);
};

// Hold the screen for so many seconds, or for a number drawn from "min;max".
class TaskHoldScreen final : public TaskTargetBase {
public:
    explicit TaskHoldScreen(const TaskSeed& seed) : TaskTargetBase(seed, DrawSeconds) {}

    std::string GetTaskDes() const override { return Describe(WholeText(_target)); }
    std::string GetProgressStr() const override;

protected:
    void SubscribeTaskEvent() override;
    double ShownProgress() const override;
    std::string ProgressToText() const override;

private:
    static double DrawSeconds(std::string_view targetConfig);
};

}  // namespace kelvario
