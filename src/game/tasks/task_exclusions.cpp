/*
 * Keeps lately claimed kinds of task out of the draw by a countdown per task id. Exclude starts or
 * restarts a countdown, ProcessExclude takes one off them all, and both write the list back at
 * once as text such as "12:5,7:2,". ReadExcludeData replaces the list in memory with the saved
 * one, so it has to run before the first change, which would otherwise overwrite the save.
 */
#include "game/tasks/task_exclusions.h"

#include <algorithm>
#include <string>

#include "data/constant.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"

namespace kelvario {
namespace {

constexpr int kDrawsToSitOut = 5;

}  // namespace

void TaskExclusions::ReadExcludeData() {
    m_Entries.clear();
    const std::string saved = GameComponentCenter::Setting->GetString(Constant::UserGameData::UserTaskExcludeInfo());
    for (const std::string& piece : Strings::Split(saved, ',')) {
        const auto parts = Strings::Split(piece, ':');
        const auto taskId = Numbers::Parse<int>(parts.front());
        const auto drawsLeft = Numbers::Parse<int>(parts.back());
        // Damaged pieces are skipped one by one. With a single part, front and back are the same
        // text, hence the size check; an unreadable count compares as not above 0; of duplicates
        // the first wins.
        if (parts.size() == 2 && taskId && drawsLeft > 0 && !Contains(*taskId)) {
            m_Entries.push_back({*taskId, *drawsLeft});
        }
    }
}

void TaskExclusions::Exclude(int taskId) {
    if (const auto entry = std::ranges::find(m_Entries, taskId, &Entry::taskId); entry != m_Entries.end()) {
        entry->drawsLeft = kDrawsToSitOut;
    } else {
        m_Entries.push_back({taskId, kDrawsToSitOut});
    }
    SaveExcludeData();
}

void TaskExclusions::ProcessExclude() {
    for (Entry& entry : m_Entries) {
        --entry.drawsLeft;
    }
    // An entry set to 5 is dropped by the fifth call.
    std::erase_if(m_Entries, [](const Entry& entry) { return entry.drawsLeft <= 0; });
    SaveExcludeData();
}

bool TaskExclusions::Contains(int taskId) const {
    return std::ranges::find(m_Entries, taskId, &Entry::taskId) != m_Entries.end();
}

void TaskExclusions::SaveExcludeData() const {
    std::string text;
    for (const Entry& entry : m_Entries) {
        text += std::to_string(entry.taskId) + ":" + std::to_string(entry.drawsLeft) + ",";
    }
    GameComponentCenter::Setting->SetString(Constant::UserGameData::UserTaskExcludeInfo(), text);
}

}  // namespace kelvario
