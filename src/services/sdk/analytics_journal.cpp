/*
 * Writes each analytics event as one JSON line to a file and then shows the same entry to an
 * observer, if one is set. The file and the observer are both kept in the run state.
 */
#include "services/sdk/analytics_journal.h"

#include "engine/core/run_state.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json.h"
#include "engine/platform/line_file.h"

namespace kelvario::AnalyticsJournal {
namespace {

struct Journal {
    LineFile file{DataFolder::PathOf(kFileName)};
};

struct Observer {
    std::function<void(const Json&)> notify;
};

}  // namespace

void Record(std::string_view sink, std::string_view event, const Json& parameters) {
    // Null parameters become {}, so "params" is present even for an event without any.
    const Json entry{{"sink", sink}, {"event", event}, {"params", parameters.is_null() ? Json::object() : parameters}};
    RunState<Journal>().file.Append(JsonUtility::Write(entry));
    if (const auto& notify = RunState<Observer>().notify) {
        notify(entry);
    }
}

void SetObserver(std::function<void(const Json&)> observer) {
    RunState<Observer>().notify = std::move(observer);
}

}  // namespace kelvario::AnalyticsJournal
