#pragma once

#include "data/rows/data_row.h"

namespace kelvario {

// A kind of task.
struct DRTask : DataRow<DRTask> {
    int Id = 0;
    std::string Des;  // a format text
    std::string ClassName;
    int Exclusion = 0;         // a task id that never runs together with this one, or 0
    bool NeedRefresh = false;  // dropped, if unfinished, when the map changes
    int Score = 0;             // towards the task box

    KV_ROW_COLUMNS(Task, Id, Des, ClassName, Exclusion, NeedRefresh, Score)
};

// A task that one map offers.
struct DRMapTask : DataRow<DRMapTask> {
    int Id = 0;
    int TaskId = 0;
    std::string TargetCount;  // read by the task kind
    int Percent = 0;          // weight in the draw; 0 marks a tutorial task
    std::string Reward;       // "type;count"
    std::string ExcludeId;    // item ids, joined by ';', that are not asked for before they are bought

    KV_ROW_COLUMNS(MapTask, Id, TaskId, TargetCount, Percent, Reward, ExcludeId)
};

// One stage of the task box.
struct DRTaskBox : DataRow<DRTaskBox> {
    int Id = 0;
    int NeedScore = 0;
    int BoxId = 0;  // an EnumBox
    int BoxCount = 0;

    KV_ROW_COLUMNS(TaskBox, Id, NeedScore, BoxId, BoxCount)
};

}  // namespace kelvario
