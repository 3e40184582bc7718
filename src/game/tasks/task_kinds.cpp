/*
 * Turns a row's ClassName into a task object through a table of factory functions. Create looks up
 * the kind, settles the unique id, and runs the constructor inside a try block, so that one bad
 * row or saved text costs a single task and its saved values.
 */
#include "game/tasks/task_kinds.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "data/constant.h"
#include "engine/core/log.h"
#include "game/game_component_center.h"
#include "game/tasks/counting_tasks.h"
#include "game/tasks/reward_task_component.h"
#include "game/tasks/target_tasks.h"
#include "game/tasks/upgrade_tasks.h"

namespace kelvario::TaskKinds {
namespace {

struct Kind {
    std::string_view className;
    std::shared_ptr<TaskBase> (*make)(const TaskSeed& seed);
};

// Gives every constructor the same signature, so that the table can hold plain function pointers.
template <typename Task>
std::shared_ptr<TaskBase> Make(const TaskSeed& seed) {
    return std::make_shared<Task>(seed);
}

// The names have to match the rows' ClassName exactly, and a new kind cannot be created until it
// is listed here. Two names may lead to one class, as TaskIdleMoneyReach and TaskTapMoneyReach do.
constexpr Kind kKinds[] = {
    {"TaskCatchDonation", Make<TaskCatchDonation>},
    {"TaskCatchGift", Make<TaskCatchGift>},
    {"TaskTapScreen", Make<TaskTapScreen>},
    {"TaskWatchAnyAd", Make<TaskWatchAnyAd>},
    {"TaskWatchIdleAd", Make<TaskWatchIdleAd>},
    {"TaskWatchTapAd", Make<TaskWatchTapAd>},
    {"TaskCollectBullion", Make<TaskCollectBullion>},
    {"TaskSpendBullion", Make<TaskSpendBullion>},
    {"TaskUseOutOfBattery", Make<TaskUseOutOfBattery>},
    {"TaskUseAnyOneTool", Make<TaskUseAnyOneTool>},
    {"TaskUseOneTool", Make<TaskUseOneTool>},
    {"TaskUpgradeAnyOneItem", Make<TaskUpgradeAnyOneItem>},
    {"TaskUpgradeOneItem", Make<TaskUpgradeOneItem>},
    {"TaskUpgradeOneItemToLv", Make<TaskUpgradeOneItemToLv>},
    {"TaskUpgradeOneType", Make<TaskUpgradeOneType>},
    {"TaskCollectFixedMoney", Make<TaskCollectFixedMoney>},
    {"TaskCollectMoney", Make<TaskCollectMoney>},
    {"TaskSpendFixedMoney", Make<TaskSpendFixedMoney>},
    {"TaskSpendMoney", Make<TaskSpendMoney>},
    {"TaskIdleMoneyReach", Make<TaskIdleMoneyReach>},
    {"TaskTapMoneyReach", Make<TaskTapMoneyReach>},
    {"TaskGetFans", Make<TaskGetFans>},
    {"TaskHoldScreen", Make<TaskHoldScreen>},
};

}  // namespace

std::shared_ptr<TaskBase> Create(const RowPtr<DRTask>& task, const RowPtr<DRMapTask>& mapTask, std::string uniqueId) {
    const auto* kind = std::ranges::find(kKinds, task->ClassName, &Kind::className);
    if (kind == std::end(kKinds)) {
        Log::Error("Task {} is left out: there is no kind '{}'.", task->Id, task->ClassName);
        return nullptr;
    }
    // An empty id means a new task. The number is taken after the kind has been found, so an
    // unknown kind uses none up.
    if (uniqueId.empty()) {
        const int number = GameComponentCenter::Task->GetOneTaskTally();
        uniqueId = Constant::KeyWithId(Constant::UserGameData::UserTaskInfo, number);
        // A save whose tally was lost may still hold an older task of that number.
        TaskBase::RemoveSavedParams(uniqueId);
    }
    try {
        // The seed gets a copy of the id, which the handler below still needs.
        return kind->make({task, mapTask, uniqueId});
    } catch (const std::exception& error) {
        Log::Error("Task {} ({}) is left out: {}.", task->Id, task->ClassName, error.what());
        // The constructor saves values as it goes, so one that throws halfway may have left some
        // behind.
        TaskBase::RemoveSavedParams(uniqueId);
        return nullptr;
    }
}

}  // namespace kelvario::TaskKinds
