#pragma once

#include <string>

#include "data/data_enums.h"
#include "data/rows/map_rows.h"
#include "game/tasks/counting_tasks.h"

// The kinds of task that ask for upgrades.
namespace kelvario {

// So many levels of anything.
class TaskUpgradeAnyOneItem final : public RepeatTask {
public:
    using RepeatTask::RepeatTask;

    bool IsTaskValid() const override;
    std::string GetIconName() const override { return "TaskUpgradeAnyOneItem"; }

protected:
    void SubscribeTaskEvent() override { CountEach<DoUpgradeEventArgs>(); }
    void ShowTarget() const override;
};

// A task about one item, which its row shows the picture of.
class UpgradeItemTask : public TaskBase {
public:
    using TaskBase::TaskBase;

    bool IsTaskValid() const override { return _upgradeItem != nullptr; }
    // Null if the task has none. A finished task may hold an item of the map before.
    const RowPtr<DRUpgradeItem>& UpgradeItem() const { return _upgradeItem; }
    std::string GetUpgradeItemResourceName() const { return _upgradeItem ? _upgradeItem->ResourceName : ""; }

protected:
    void SubscribeTaskEvent() override;
    void ShowTarget() const override;
    void FindItem(int itemId);
    std::string ItemName() const { return _upgradeItem ? _upgradeItem->ElementName : ""; }

private:
    RowPtr<DRUpgradeItem> _upgradeItem;
};

// So many levels of one item: "item;count", or "count" to have the item drawn.
class TaskUpgradeOneItem final : public UpgradeItemTask {
public:
    explicit TaskUpgradeOneItem(const TaskSeed& seed);

    std::string GetTaskDes() const override;

private:
    std::string DrawItemId(const DRMapTask* mapTask) const;
};

// One item up to a level: "item;level".
class TaskUpgradeOneItemToLv final : public UpgradeItemTask {
public:
    explicit TaskUpgradeOneItemToLv(const TaskSeed& seed);

    std::string GetTaskDes() const override { return Describe(ItemName(), WholeText(_target)); }

protected:
    double ShownProgress() const override { return _itemStartLevel + _progress; }
    void CheckIfTaskHasAlreadyCompleted() override;

private:
    int _itemStartLevel = 0;
};

// So many levels of one type of item: "type;count", or "count" to have the type drawn.
class TaskUpgradeOneType final : public TaskBase {
public:
    explicit TaskUpgradeOneType(const TaskSeed& seed);

    std::string GetTaskDes() const override;
    bool IsTaskValid() const override { return _upgradeType != EnumUpgradeType::None; }
    int GetUpgradeTypeIntValue() const { return static_cast<int>(_upgradeType); }
    // In lower case.
    std::string GetUpgradeTypeName() const;

protected:
    void SubscribeTaskEvent() override;
    void ShowTarget() const override;

private:
    EnumUpgradeType _upgradeType = EnumUpgradeType::None;
};

}  // namespace kelvario
