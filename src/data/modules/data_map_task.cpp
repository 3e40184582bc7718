/*
 * Splits the rows of the loaded map into a queue of tutorial tasks, whose Percent is 0, and a pool
 * of all others. The id of the last tutorial task handed out is kept in the settings, so a reload
 * continues after it.
 */
#include "data/modules/data_map_task.h"

#include "data/constant.h"
#include "framework/setting/setting_component.h"

namespace kelvario {

using Constant::UserGameData::UserTaskTutorialId;

void DataMapTask::OnLoad() {
    TableModule::OnLoad();
    const int lastHandedOut = GameComponentCenter::Setting->GetInt(UserTaskTutorialId(), 0);
    // Ids must rise in table order: with 3 saved, the queue keeps only the rows from 4 upwards.
    const auto tutorial = RowsWhere([&](const DRMapTask& row) { return row.Percent == 0 && row.Id > lastHandedOut; });
    m_Tutorial.assign(tutorial.begin(), tutorial.end());
    m_Pool = RowsWhere([](const DRMapTask& row) { return row.Percent != 0; });
}

void DataMapTask::OnUnload() {
    TableModule::OnUnload();
    m_Pool.clear();
    m_Tutorial.clear();
}

bool DataMapTask::TryGetTutorialTask(RowPtr<DRMapTask>& drMapTask) {
    drMapTask = nullptr;
    if (m_Tutorial.empty()) {
        return false;
    }
    drMapTask = m_Tutorial.front();
    m_Tutorial.pop_front();
    GameComponentCenter::Setting->SetInt(UserTaskTutorialId(), drMapTask->Id);
    return true;
}

std::vector<int> DataMapTask::GetExclusionMapTaskIdsByTaskId(int taskId) const {
    std::vector<int> ids;
    for (const auto& row : m_Pool) {
        if (row->TaskId == taskId) {
            ids.push_back(row->Id);
        }
    }
    return ids;
}

std::vector<int> DataMapTask::GetExclusionMapTaskIdsByMapTaskId(int mapTaskId) const {
    const RowPtr<DRMapTask> row = FindRow(mapTaskId);
    std::vector<int> ids = row ? GetExclusionMapTaskIdsByTaskId(row->TaskId) : std::vector<int>();
    // The row itself is not among the others. A tutorial row is never in the pool, so nothing is
    // erased for it.
    std::erase(ids, mapTaskId);
    return ids;
}

void DataMapTask::ReadNextMapUpgradeInfoData() {
    Unload();
    Preload();
    GameComponentCenter::Setting->SetInt(UserTaskTutorialId(), 0);
}

}  // namespace kelvario
