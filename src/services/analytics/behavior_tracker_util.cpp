/*
 * Turns each tracking call into a numbered JSON event and passes it to the publisher's logger
 * through a queue that holds events back until income is being counted. Each route ends in
 * LogEvent, which queues the event first and then, if allowed, sends the whole queue in order.
 * Most events start from the base parameters; the login and frame-rate ones carry only the two
 * event numbers besides their own values.
 */
#include "services/analytics/behavior_tracker_util.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/json.h"
#include "game/game_component_center.h"
#include "game/user_log_data_component.h"
#include "services/analytics/base_parameters.h"
#include "services/publisher/qn_logger_sdk.h"

namespace kelvario {
namespace {

// The events raised while no income is counted: during the start and during a change of map. Each keeps the
// parameters of its own moment.
struct WaitingEvents {
    std::vector<std::pair<std::string, Json>> _historyEventData;
};

AnalyticsEventIds CountEvent() {
    UserLogDataComponent* log = GameComponentCenter::Log;
    // Without the play log nothing is counted, and the event goes out with 0 for both numbers.
    if (!log) {
        return {};
    }
    log->TotalTrackTimes.Add();
    return {log->TotalTrackTimes(), ++log->SessionTrackTimes};
}

Json ToJson(Floored amount) {
    return std::floor(amount.value);
}

template <typename Value>
Json ToJson(Value value) {
    return value;
}

void AddValue(Json& data, const AnalyticsParameter& parameter) {
    // The value that is already there wins, so an event cannot replace a base parameter by reusing
    // its key.
    if (data.contains(parameter.key)) {
        Log::Error("The analytics parameter '{}' was added twice.", parameter.key);
        return;
    }
    data[parameter.key] = std::visit([](auto value) { return ToJson(value); }, parameter.value);
}

void Flush() {
    // The queue is emptied before anything is sent, so an event raised during the loop joins a new
    // queue and does not change the one being walked.
    for (const auto& [eventName, data] : std::exchange(RunState<WaitingEvents>()._historyEventData, {})) {
        QNLoggerSDK::Instance().LogEvent(eventName, data);
    }
}

void LogEvent(std::string_view eventName, Json data) {
    RunState<WaitingEvents>()._historyEventData.emplace_back(eventName, std::move(data));
    // Flush is called from here only, so held events wait until a later event finds income being
    // counted.
    if (GameComponentCenter::UserGameData && Player().IsCalculatingIncome()) {
        Flush();
    }
}

void LogWithIdsOnly(std::string_view eventName, Json data) {
    const AnalyticsEventIds ids = CountEvent();
    data[EventConstKey::event_id_life] = ids.life;
    data[EventConstKey::event_id_session] = ids.session;
    LogEvent(eventName, std::move(data));
}

}  // namespace

void SendAnalyticsEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    // The number is taken before the base parameters are read. If that reading sends an event
    // itself, the inner event gets the next number but is queued first, for example 6 ahead of 5.
    Json data = BuildBaseData(CountEvent());
    for (const AnalyticsParameter& parameter : parameters) {
        AddValue(data, parameter);
    }
    LogEvent(eventName, std::move(data));
}

namespace BehaviorTrackerUtil {

void TrackBaseEvent(std::string_view eventName) {
    SendAnalyticsEvent(eventName, {});
}

void TrackLoginResultEvent(bool succeeded, std::int64_t secondsSinceLaunch, std::string_view message) {
    LogWithIdsOnly(login_result, {{result, succeeded}, {time_since_launch, secondsSinceLaunch}, {reason, message}});
}

void TrackLowFpsEvent() {
    LogWithIdsOnly(low_fps, Json::object());
}

void TrackCompleteMapEvent() {
    constexpr AnalyticsEvent<int, int> kEvent{complete_story, use_time, video_times_map};
    const UserLogDataComponent& log = *GameComponentCenter::Log;
    kEvent(PlayMinutes(log.MapUseTime()), log.VideoTimesMap());
}

void TrackClickShopPageEvent(std::string_view chosenAction) {
    constexpr AnalyticsEvent<Word, int> kEvent{click_shop_page, action, available_daily_chest};
    kEvent(chosenAction, Player().GetDailyChestCount());
}

}  // namespace BehaviorTrackerUtil

}  // namespace kelvario
