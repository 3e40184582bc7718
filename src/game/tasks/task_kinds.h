#pragma once

#include <memory>
#include <string>

#include "data/rows/task_rows.h"

namespace kelvario {

class TaskBase;

// Builds the task of the kind that a row's ClassName names.
namespace TaskKinds {

// A new task from a map-task row and no unique id, or a saved one from its unique id and no row. Null, with an error
// in the log and nothing left in the save, when there is no such kind or its texts cannot be read.
std::shared_ptr<TaskBase> Create(const RowPtr<DRTask>& task, const RowPtr<DRMapTask>& mapTask, std::string uniqueId);

}  // namespace TaskKinds

}  // namespace kelvario
