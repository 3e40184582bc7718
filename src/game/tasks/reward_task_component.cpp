/*
 * Keeps a small set of live tasks filled, pays the claimed ones and stores the set so that it
 * survives a restart. InitTasks comes first and either restores the saved ids or draws new tasks.
 * FillUp and Replace both try a tutorial task before they draw from a pool that takes account of
 * the live tasks. Everything works on the slots, where a removed task leaves a gap for the next
 * one. The save holds a list of unique ids, and for each id the number of its task.
 */
#include "game/tasks/reward_task_component.h"

#include <algorithm>

#include "data/constant.h"
#include "data/modules/data_map_task.h"
#include "data/modules/data_task.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/tasks/task_pool.h"
#include "game/user_log_data_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

namespace Key = Constant::UserGameData;

constexpr std::size_t kLiveTaskCount = 3;

SettingComponent& Store() {
    return *GameComponentCenter::Setting;
}

// Under this key a live task's unique id leads to its row.
std::string TaskIdKey(const std::string& uniqueId) {
    return Key::UserTaskInfo + uniqueId;
}

// Null, with an error in the log, when the tables disagree about the row.
RewardTaskComponent::TaskPtr MakeTask(const RowPtr<DRMapTask>& row) {
    if (!DataOf<DataTask>().GetTaskDataById(row->TaskId)) {
        Log::Error("Map task {} is left out: there is no task {}.", row->Id, row->TaskId);
        return nullptr;
    }
    return DataOf<DataTask>().GetTaskBaseById(row->TaskId, row);
}

void ForgetSavedTask(const std::string& uniqueId) {
    TaskBase::RemoveSavedParams(uniqueId);
    Store().RemoveSetting(TaskIdKey(uniqueId));
}

}  // namespace

KV_REGISTER_COMPONENT(RewardTaskComponent);

// Answers a copy without the gaps, so callers may empty slots while they loop over it.
std::vector<RewardTaskComponent::TaskPtr> RewardTaskComponent::TaskList() const {
    std::vector<TaskPtr> tasks = m_Slots;
    std::erase(tasks, nullptr);
    return tasks;
}

RewardTaskComponent::TaskPtr RewardTaskComponent::FindTask(const std::string& uniqueId) const {
    const auto found =
        std::ranges::find_if(m_Slots, [&](const TaskPtr& task) { return task && task->UniqueId() == uniqueId; });
    return found == m_Slots.end() ? nullptr : *found;
}

bool RewardTaskComponent::IsAllTutorialTaskCompleted() const {
    return DataOf<DataMapTask>().IsAllTutorialTaskCompleted();
}

void RewardTaskComponent::InitTasks() {
    // Clearing first lets a repeated call start from an empty list. The exclusions must be read
    // before FillUp, whose draws use them.
    ClearTasks();
    m_Exclusions.ReadExcludeData();
    const std::string savedIds = Store().GetString(Key::UserCurrentTaskUniqueIds());
    if (savedIds.empty()) {
        FillUp();
    } else {
        for (const std::string& uniqueId : Strings::Split(savedIds, ',')) {
            RestoreTask(uniqueId);
        }
    }
    InitTaskBox();
}

void RewardTaskComponent::RestoreTask(const std::string& uniqueId) {
    // An id that is already live is skipped, so a list that names it twice still gives one task.
    if (!uniqueId.starts_with(Key::UserTaskInfo) || FindTask(uniqueId)) {
        return;
    }
    const int taskId = Store().GetInt(TaskIdKey(uniqueId), 0);
    if (const TaskPtr task = DataOf<DataTask>().GetTaskBaseByUniqueId(uniqueId, taskId)) {
        // False, because a restored task was already tracked when it was created.
        AddNewTaskAndStart(task, false);
    } else {
        ForgetSavedTask(uniqueId);
    }
}

// Works on the save alone and leaves live tasks as they are. The key is a parameter, so the list
// need not be the active world's.
void RewardTaskComponent::ForgetSavedTasks(const std::string& uniqueIdsKey) {
    for (const std::string& uniqueId : Strings::Split(Store().GetString(uniqueIdsKey), ',')) {
        if (uniqueId.starts_with(Key::UserTaskInfo)) {
            ForgetSavedTask(uniqueId);
        }
    }
    Store().SetString(uniqueIdsKey, "");
}

void RewardTaskComponent::RefreshTask() {
    // Reset before FillUp, because each new task is tracked together with this number.
    Store().SetInt(Key::UserTaskCompleteNumInMap(), 0);
    for (const TaskPtr& task : TaskList()) {
        // A completed task stays, so that it can still be claimed on the new map.
        if (task->NeedRefresh() && !task->IsTaskComplete()) {
            task->ClaimTask(false);
            RemoveTask(task);
        }
    }
    FillUp();
}

void RewardTaskComponent::CloseTask() {
    // With nothing live it returns before SaveTask, which would replace the saved list with an
    // empty one.
    if (TaskList().empty()) {
        return;
    }
    SaveTask();
    SaveTaskBox();
    ClearTasks();
}

void RewardTaskComponent::FillUp() {
    TaskPool pool = PoolWithoutLiveTasks();
    // Each pass is one attempt, whether or not it yields a task, so the loop ends even when the
    // pool is empty. With one task live there are two attempts.
    for (std::size_t count = TaskList().size(); count < kLiveTaskCount; ++count) {
        if (TryCreateTutorialTask()) {
            continue;
        }
        if (const TaskPtr task = CreateAndAddTask(pool)) {
            // The pool was built before this task existed, so it must be told of it before the
            // next draw.
            pool.RemoveExclusionByTaskId(task->TaskId());
        }
        m_Exclusions.ProcessExclude();
    }
    SaveTask();
}

// The local pointer keeps the task alive after RemoveTask has emptied its slot. Payment, tracking
// and score still need it.
RewardTaskComponent::TaskPtr RewardTaskComponent::ClaimOneTask(std::string uniqueId) {
    const TaskPtr task = FindTask(uniqueId);
    if (!task) {
        Log::Warning("The task '{}' cannot be claimed: it is not live.", uniqueId);
        return nullptr;
    }
    // Bullion is flushed to storage as it is paid. The task must be gone by then, or a crash would pay it twice.
    RemoveTask(task);
    task->ClaimTask(true);
    BehaviorTrackerUtil::TrackClaimTaskEvent(task->RewardOfType(TaskRewardType::Cash),
                                             task->RewardOfType(TaskRewardType::Bullion), task->TaskId());
    m_Exclusions.Exclude(task->TaskId());
    if (!Player().IsInEvent()) {
        GameComponentCenter::Log->CompleteTaskTimes.Add();
    }
    const auto row = DataOf<DataTask>().GetTaskDataById(task->TaskId());
    AddScore(row ? row->Score : 0);

    const bool isMapFinished = DoubleExtension::IsFull(Player().GetCurrentMapProgress());
    // The new task is in its slot before the event is fired, so listeners already find it. A
    // finished map gets no replacement, and the answer is null.
    TaskPtr replacement = isMapFinished ? nullptr : Replace(task->TaskId());
    GameComponentCenter::Event->Fire(this, TaskClaimEventArgs::Create(std::move(uniqueId)));
    return replacement;
}

RewardTaskComponent::TaskPtr RewardTaskComponent::Replace(int claimedTaskId) {
    TaskPool pool = PoolWithoutLiveTasks();
    // The claimed task has left the slots, so PoolWithoutLiveTasks did not see it and its id is
    // passed on separately.
    pool.RemoveExclusionByTaskId(claimedTaskId);
    TaskPtr task = TryCreateTutorialTask();
    if (!task) {
        task = CreateAndAddTask(pool);
    }
    m_Exclusions.ProcessExclude();
    SaveTask();
    return task;
}

TaskPool RewardTaskComponent::PoolWithoutLiveTasks() const {
    TaskPool pool;
    for (const TaskPtr& task : TaskList()) {
        pool.RemoveExclusionByTaskId(task->TaskId());
    }
    return pool;
}

RewardTaskComponent::TaskPtr RewardTaskComponent::TryCreateTutorialTask() {
    RowPtr<DRMapTask> row;
    // A row that MakeTask rejects is passed over, so TryGetTutorialTask must move on with each
    // call or the loop would not end. IsTaskValid is not asked here, unlike for drawn tasks.
    while (DataOf<DataMapTask>().TryGetTutorialTask(row)) {
        if (TaskPtr task = MakeTask(row)) {
            AddNewTaskAndStart(task, true);
            return task;
        }
    }
    return nullptr;
}

RewardTaskComponent::TaskPtr RewardTaskComponent::CreateAndAddTask(TaskPool& pool) {
    pool.RemoveLastCompleteTaskIds(m_Exclusions);
    while (const auto row = pool.Draw()) {
        TaskPtr task = MakeTask(row);
        if (task && task->IsTaskValid()) {
            AddNewTaskAndStart(task, true);
            return task;
        }
        if (task) {
            // Making a task can already store something, as TaskTargetBase does with its target,
            // so a rejected one is told to remove itself.
            task->ForceRemoveTask();
        }
        // Taking the rejected row out makes the loop end, at the latest when Draw has nothing
        // left. The pool is the caller's, so later draws from it do not meet the row again.
        pool.Remove(row);
    }
    return nullptr;
}

void RewardTaskComponent::AddNewTaskAndStart(const TaskPtr& task, bool isCreate) {
    // With slots A, B, C and B removed, index 1 is free. The new task goes there, and A and C keep
    // their places on the screen.
    if (m_FreeSlots.empty()) {
        m_Slots.push_back(task);
    } else {
        m_Slots[m_FreeSlots.back()] = task;
        m_FreeSlots.pop_back();
    }
    task->Start();
    if (isCreate) {
        BehaviorTrackerUtil::TrackRefreshTaskEvent(task->RewardOfType(TaskRewardType::Cash),
                                                   task->RewardOfType(TaskRewardType::Bullion), task->TaskId(),
                                                   Store().GetInt(Key::UserTaskCompleteNumInMap(), 0));
    }
}

// The task must be live, which both callers ensure by taking it from FindTask or TaskList.
void RewardTaskComponent::RemoveTask(const TaskPtr& task) {
    Store().RemoveSetting(TaskIdKey(task->UniqueId()));
    const auto slot = std::ranges::find(m_Slots, task);
    m_FreeSlots.push_back(static_cast<std::size_t>(slot - m_Slots.begin()));
    slot->reset();
}

void RewardTaskComponent::ClearTasks() {
    for (const TaskPtr& task : TaskList()) {
        // Released by hand, because a pointer held elsewhere could keep the task alive after the
        // slots are gone.
        task->ReleaseTaskEvent();
    }
    m_Slots.clear();
    m_FreeSlots.clear();
}

void RewardTaskComponent::SaveTask() const {
    std::vector<std::string> uniqueIds;
    for (const TaskPtr& task : TaskList()) {
        uniqueIds.push_back(task->UniqueId());
        // RestoreTask needs both parts: the id from the list and, under that id, the task's
        // number.
        Store().SetInt(TaskIdKey(task->UniqueId()), task->TaskId());
    }
    Store().SetString(Key::UserCurrentTaskUniqueIds(), Strings::Join(uniqueIds, ","));
    Store().Save();
}

int RewardTaskComponent::GetOneTaskTally() {
    // Added as a double, because the largest int plus one would overflow. The first tally is 1.
    const int tally = Numbers::ToInt(Store().GetInt(Key::UserTaskTally, 0) + 1.0);
    Store().SetInt(Key::UserTaskTally, tally);
    return tally;
}

}  // namespace kelvario
