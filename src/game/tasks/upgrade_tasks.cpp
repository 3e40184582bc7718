/*
 * Builds and runs the tasks that count upgrades of any item, one item or one type. The
 * constructors split the target config, pick an item or type where it names none, and save the
 * pick, so a restored task keeps asking for the same thing. When nothing suitable is found the
 * task is still built, and IsTaskValid reports it as impossible. After that DoUpgradeEventArgs
 * moves the progress, one step per event.
 */
#include "game/tasks/upgrade_tasks.h"

#include <vector>

#include "data/modules/data_map.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/event/event_component.h"
#include "game/game_component_center.h"
#include "game/tasks/task_events.h"

namespace kelvario {
namespace {

const DataUpgradeItem& Items() {
    return DataOf<DataUpgradeItem>();
}

// A count of 1 gets no suffix, so the description does not end in "1 times".
std::string_view TimesSuffix(double count) {
    return count > 1 ? " {1} times" : "";
}

}  // namespace

// Levels are added up over all items of the current map: 3 left on one and 4 on another are enough
// for a target of 5.
bool TaskUpgradeAnyOneItem::IsTaskValid() const {
    double levelsLeft = 0;
    for (const auto& item : Items().CurrentMapUpgradeItem()) {
        levelsLeft += Items().GetCanUpgradeLevels(item->Id);
    }
    return levelsLeft >= _target;
}

void TaskUpgradeAnyOneItem::ShowTarget() const {
    GameComponentCenter::Event->Fire(this, TaskUpgradeAnyOneItemEventArgs::Create());
}

void UpgradeItemTask::FindItem(int itemId) {
    // A finished task outlives its map, so a saved one looks among the items of all maps.
    _upgradeItem = IsNew() ? Items().GetUpgradeItemById(itemId) : Items().FindRow(itemId);
}

void UpgradeItemTask::SubscribeTaskEvent() {
    On<DoUpgradeEventArgs>([this](const DoUpgradeEventArgs& event) {
        if (_upgradeItem && event.ItemId == _upgradeItem->Id) {
            Advance(1);
        }
    });
}

void UpgradeItemTask::ShowTarget() const {
    if (_upgradeItem) {
        GameComponentCenter::Event->Fire(
            this, TaskUpgradeOneItemEventArgs::Create(_upgradeItem->ElementGroup, _upgradeItem->Id));
    }
}

TaskUpgradeOneItem::TaskUpgradeOneItem(const TaskSeed& seed) : UpgradeItemTask(seed) {
    const auto parts = Strings::Split(TargetConfig(), ';');
    const bool namesItem = parts.size() == 2;
    // "12;5" asks for 5 levels of item 12, and "5" for 5 levels of a drawn item. The target must
    // be set before DrawItemId, which looks for items by it.
    _target = ReadInt(namesItem ? parts[1] : TargetConfig());
    std::string itemId = namesItem ? parts[0] : GetParam(ITEM_ID);
    if (itemId.empty()) {
        itemId = DrawItemId(seed.mapTask.get());
    }
    if (!itemId.empty()) {
        FindItem(ReadInt(itemId));
    }
    SaveParam(ITEM_ID, itemId);
}

// Returns an empty text when no item qualifies, which leaves the task without an item. An excluded
// id that cannot be read throws, and the whole task is then left out by TaskKinds::Create.
std::string TaskUpgradeOneItem::DrawItemId(const DRMapTask* mapTask) const {
    std::vector<int> excludeIds;
    if (mapTask && !mapTask->ExcludeId.empty()) {
        for (const std::string& id : Strings::Split(mapTask->ExcludeId, ';')) {
            excludeIds.push_back(ReadInt(id));
        }
    }
    const auto candidates = Items().GetValidUpgradeItemIds(excludeIds, static_cast<int>(_target));
    return candidates.empty() ? "" : std::to_string(Random::Pick(candidates));
}

std::string TaskUpgradeOneItem::GetTaskDes() const {
    return Describe(ItemName(), WholeText(_target), TimesSuffix(_target));
}

TaskUpgradeOneItemToLv::TaskUpgradeOneItemToLv(const TaskSeed& seed) : UpgradeItemTask(seed) {
    const auto parts = Strings::Split(TargetConfig(), ';');
    // Any other shape leaves the item null, so IsTaskValid turns the task down.
    if (parts.size() != 2) {
        return;
    }
    const int itemId = ReadInt(parts[0]);
    _target = ReadInt(parts[1]);
    FindItem(itemId);
    const std::string savedLevel = IsNew() ? "" : GetParam(ITEM_START_LEVEL);
    // Progress counts the upgrades since the task was made, so the level it started from has to be
    // kept. For "12;10" begun at level 7, two upgrades show 7 + 2 = 9; taking the current level
    // again after a reload would show 9 + 2 = 11 and finish the task too early.
    _itemStartLevel = savedLevel.empty() ? Player().GetUpgradeInfoLevelById(itemId) : ReadInt(savedLevel);
    SaveParam(ITEM_START_LEVEL, std::to_string(_itemStartLevel));
}

// Handles an item that was at the level from the start, for which Start subscribes nothing and no
// upgrade event would complete the task. Progress above 0 means that the completion went out
// earlier, so a reload does not repeat it.
void TaskUpgradeOneItemToLv::CheckIfTaskHasAlreadyCompleted() {
    // The step from 0 to 1 marks that the completion has been announced.
    if (IsTaskComplete() && _progress == 0) {
        _progress = 1;
        SaveTaskProgress();
        CompleteTask();
    }
}

TaskUpgradeOneType::TaskUpgradeOneType(const TaskSeed& seed) : TaskBase(seed) {
    const auto parts = Strings::Split(TargetConfig(), ';');
    const bool namesType = parts.size() == 2;
    const int count = ReadInt(namesType ? parts[1] : TargetConfig());
    _target = count;
    if (const std::string type = namesType ? parts[0] : GetParam(TYPE_ID); !type.empty()) {
        _upgradeType = static_cast<EnumUpgradeType>(ReadInt(type));
    } else if (const auto candidates = Items().GetValidUpgradeTypeIds(count); !candidates.empty()) {
        _upgradeType = static_cast<EnumUpgradeType>(Random::Pick(candidates));
    }
    // Saved even when no type was found. A restored task then reads None back and stays invalid
    // instead of drawing again.
    SaveParam(TYPE_ID, std::to_string(GetUpgradeTypeIntValue()));
}

std::string TaskUpgradeOneType::GetTaskDes() const {
    return Describe(DataOf<DataMap>().GetCurrentMapTypeName(_upgradeType), WholeText(_target), TimesSuffix(_target));
}

std::string TaskUpgradeOneType::GetUpgradeTypeName() const {
    return Strings::ToLower(ToString(_upgradeType));
}

void TaskUpgradeOneType::SubscribeTaskEvent() {
    On<DoUpgradeEventArgs>([this](const DoUpgradeEventArgs& event) {
        // The event carries just the item, so its type is looked up for the comparison.
        if (Items().GetUpgradeItemTypeById(event.ItemId) == GetUpgradeTypeIntValue()) {
            Advance(1);
        }
    });
}

// Replaces the base behaviour, which closes the task list, with a request to the main screen.
void TaskUpgradeOneType::ShowTarget() const {
    GameComponentCenter::Event->Fire(this, TaskUpgradeOneTypeEventArgs::Create(GetUpgradeTypeIntValue()));
}

}  // namespace kelvario
