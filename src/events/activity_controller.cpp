/*
 * Decides which activities are open and carries each from request to close. CheckActivity first
 * reopens what was saved, then asks the service for a season of each configured type that may
 * open. A reply passes the join checks, the loading of the entry template and a queue before
 * OpenSeason registers it. CloseActivity moves the end time from the opened to the last opened
 * list and checks again, so that a successor can follow. Time reaches the open activities from the
 * device on a return to the game and from the server after a sync.
 */
#include "events/activity_controller.h"

#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/guarded.h"
#include "engine/core/run_state.h"
#include "events/event_activity.h"
#include "events/protocol/activity_util.h"
#include "events/service_time_controller.h"
#include "framework/setting/setting_component.h"
#include "framework/ui/ui_events.h"
#include "game/game_events.h"
#include "util/loading/game_obj_loader.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

// With this many stars on the map before its level limit, the event already shows, locked.
constexpr int kStarsForPreview = 12;

// Null for a type that has no class.
std::shared_ptr<ActivityBase> CreateActivity(TypeOfActivity type) {
    return type == TypeOfActivity::Event ? std::make_shared<EventActivity>(type) : nullptr;
}

// With a limit of 5, a player on map 4 needs kStarsForPreview stars and one on map 5 needs none.
// The event's own unlock test uses the current map instead of the next, so a season can open while
// still locked.
bool IsMeetOpeningConditions(TypeOfActivity type, int levelLimit) {
    const int nextMapId = Player().CurrentMapId() + 1;
    return type != TypeOfActivity::Event || nextMapId > levelLimit ||
           (nextMapId == levelLimit && Player().CurrentStarCount() >= kStarsForPreview);
}

bool EndsAfter(const GroupActivityModel& season, std::int64_t unixSeconds) {
    // The product is formed in doubles, so a large number of seconds cannot overflow an integer.
    // Equal times do not count as after.
    return static_cast<double>(season.end_timestamp) > static_cast<double>(unixSeconds) * kMillisecondsPerSecond;
}

bool CanBeJoined(const GroupActivityModel& season) {
    // Checked before the subtraction below, which cannot overflow once both times are known not to
    // be negative.
    const bool hasValidTimes = season.cur_timestamp >= 0 && season.end_timestamp >= 0;
    // All three times are in milliseconds. With 600000 left, a deadline of 599999 still lets the
    // player join and one of 600000 does not.
    return season.activity_name != "empty" && hasValidTimes &&
           season.deadline < season.end_timestamp - season.cur_timestamp;
}

}  // namespace

ActivityController& ActivityController::Instance() {
    return RunState<ActivityController>();
}

std::string ActivityController::EntryTemplateOf(TypeOfActivity type) {
    return fmt::format("Activity/{0}/{0}Entry", ToString(type));
}

// Only the end times are loaded here; the activities themselves come back with the first
// CheckActivity.
ActivityController::ActivityController() : _activityData(UserActivityData::Load()) {
    m_Events.Subscribe<BackToGameEventArgs>(this, &ActivityController::OnBackToGame);
    m_Events.Subscribe<CloseUIFormCompleteEventArgs>(this, &ActivityController::CheckActivityPopup);
    m_Events.Subscribe<MapHideMaskEventArgs>(this, &ActivityController::CheckActivityPopup);
    ServiceTimeController::Instance().OnFetchedNewTime.Connect(this, &ActivityController::OnFetchedNewTime);
}

std::shared_ptr<ActivityBase> ActivityController::TryGetOpenedActivity(TypeOfActivity type) const {
    const auto found = m_OpenedActivities.find(type);
    return found != m_OpenedActivities.end() ? found->second : nullptr;
}

std::shared_ptr<EventActivity> ActivityController::OpenedEvent() const {
    return std::dynamic_pointer_cast<EventActivity>(TryGetOpenedActivity(TypeOfActivity::Event));
}

void ActivityController::CheckActivityPopup() {
    if (const auto event = OpenedEvent()) {
        event->Popup();
    }
}

void ActivityController::SaveData() {
    _activityData.Save();
    for (const auto& [type, activity] : m_OpenedActivities) {
        activity->SaveData();
    }
}

void ActivityController::OnBackToGame() {
    // The countdowns are set by the device's clock first, so they are current before the check
    // opens or closes anything.
    BeforeSyncTime(TimeUtils::GetCurrentUTSeconds());
    CheckActivity();
}

void ActivityController::OnFetchedNewTime(std::int64_t milliseconds) {
    AfterSyncTime(milliseconds / kMillisecondsPerSecond);
}

// Both walk a copy, since an activity may close inside the call.
void ActivityController::BeforeSyncTime(std::int64_t localUtc) {
    const Activities activities = m_OpenedActivities;
    for (auto entry = activities.rbegin(); entry != activities.rend(); ++entry) {
        entry->second->BeforeSyncTime(localUtc);
    }
}

void ActivityController::AfterSyncTime(std::int64_t utc) {
    // The temporary copy lives until the loop ends, and its shared pointers keep an activity alive
    // even if it closes in its own call.
    for (const auto& [type, activity] : Activities(m_OpenedActivities)) {
        activity->AfterSyncTime(utc);
    }
}

void ActivityController::CheckActivity() {
    ReopenSavedActivities();
    const auto config = RemoteConfigCache::Instance().Config();
    for (const ActivityCommonConfig& entry : config->game_config.activity_config) {
        const std::optional<TypeOfActivity> type = ParseActivityType(entry.activity_type);
        if (!type) {
            continue;
        }
        const auto open = TryGetOpenedActivity(*type);
        // A forced close names one group, so an open season of another group stays.
        if (entry.force_close && open && open->GroupId() == entry.group_id) {
            // The close checks again from the top.
            CloseActivity(*type);
            // The list may change during the close, and the nested check has already gone through
            // the whole configuration.
            return;
        }
        if (!open && !entry.force_close && IsMeetOpeningConditions(*type, entry.level_limit)) {
            RequestSeason(*type, entry.group_id);
        }
    }
}

void ActivityController::ReopenSavedActivities() {
    const std::int64_t now = TimeUtils::GetCurrentUTSeconds();
    // Walks a copy, because a record that cannot be used is erased from openedActivities inside
    // the loop.
    for (const auto& [type, endTime] : UserActivityData::EndTimes(_activityData.openedActivities)) {
        if (!m_OpenedActivities.contains(type)) {
            OpenActivityFromLocal(type, now, endTime);
        }
    }
}

void ActivityController::OpenActivityFromLocal(TypeOfActivity type, std::int64_t now, std::int64_t endTime) {
    if (const auto activity = CreateActivity(type)) {
        // The duration is zero or negative if the season ended while the game was not running.
        activity->InitCountDown(endTime - now, endTime);
        m_OpenedActivities[type] = activity;
        if (!activity->InitFromLocal()) {
            m_OpenedActivities.erase(type);
            // The end time is dropped without going into lastOpenedActivities, so CanOpen still
            // accepts the same season when the service offers it again.
            _activityData.openedActivities.erase(type);
            return;
        }
        Announce(*activity);
    }
}

// A request that fails is simply made again by the next check.
void ActivityController::RequestSeason(TypeOfActivity type, const std::string& groupId) {
    // Several checks may have asked for the same type before a reply arrives; CanOpen drops the
    // replies that come once a season is open.
    const auto onReply = [this, type, groupId](const GroupResultModel& reply) {
        const std::optional<GroupActivityModel>& season = reply.current_activity;
        if (season && CanBeJoined(*season) && CanOpen(type, *season)) {
            TryOpenNewActivity({type, groupId, *season});
        }
    };
    ActivityUtil::FetchGroupConfig(this, groupId, ActivityUtil::CachedUserId(), ServiceTimeController::GetTimeZone(),
                                   "", onReply, {});
}

// A season that was closed never opens again.
bool ActivityController::CanOpen(TypeOfActivity type, const GroupActivityModel& season) const {
    const auto last = _activityData.lastOpenedActivities.find(type);
    // If the last season ended at 1000 seconds, one ending at 1000000 ms is refused and one ending
    // at 2000000 ms may open.
    const bool wasPlayed = last != _activityData.lastOpenedActivities.end() && !EndsAfter(season, last->second);
    return !m_OpenedActivities.contains(type) && !wasPlayed;
}

// The entry icon's template is loaded only to prove that this build can show the activity.
void ActivityController::TryOpenNewActivity(const NewActivityModel& model) {
    const auto onLoaded = [this, model](const auto& entryTemplate) {
        if (entryTemplate) {
            _newActivityQueue.push_back(model);
            OpenNewActivity();
        }
    };
    GameObjLoader::LoadTemplateObj(EntryTemplateOf(model.type), onLoaded, true, this);
}

void ActivityController::OpenNewActivity() {
    IsActivityOverFlow = false;
    // The flag stops a nested call, for instance from a listener of the opening, from starting a
    // second one; what it queued is taken by this loop afterwards.
    while (!_newActivityQueue.empty() && !_isOpeningNewActivity) {
        const NewActivityModel model = std::move(_newActivityQueue.front());
        _newActivityQueue.pop_front();
        // Asked again, since another season may have opened, or this one ended, while the template
        // was loading.
        if (CanOpen(model.type, model.config) && EndsAfter(model.config, TimeUtils::GetCurrentUTSeconds())) {
            _isOpeningNewActivity = true;
            // InitNew throws for a season it cannot play. The flag must be cleared even then, or
            // no later season would open.
            Guarded([&] { OpenSeason(model); });
            _isOpeningNewActivity = false;
        }
    }
}

void ActivityController::OpenSeason(const NewActivityModel& model) {
    const auto activity = CreateActivity(model.type);
    if (!activity) {
        return;
    }
    const std::int64_t endTime = model.config.end_timestamp / kMillisecondsPerSecond;
    // Both times come from the service, so the device's clock plays no part. An end of 1000900 ms
    // and a current time of 400100 ms give 1000 - 400 = 600 seconds.
    const std::int64_t duration = endTime - model.config.cur_timestamp / kMillisecondsPerSecond;
    // The constructor has loaded the previous season's record, which must not leak into the new
    // one.
    activity->ClearLastData();
    activity->InitCountDown(duration, endTime);
    // Should this throw, nothing refers to the activity yet, and it goes with all that it has started.
    activity->InitNew(model.config, model.groupId, duration);

    // Both maps are filled before Announce, because CloseActivity ignores a type that is missing
    // from either, and a listener may want to close it.
    m_OpenedActivities[model.type] = activity;
    _activityData.openedActivities[model.type] = endTime;
    SaveData();
    GameComponentCenter::Setting->Save();
    Announce(*activity);
}

void ActivityController::Announce(ActivityBase& activity) {
    OnActivityOpened.Emit(activity.ActivityType());
    // A listener that cannot show the activity closes it.
    if (!activity.IsClosed()) {
        // OnCloseActivity has cancelled the countdown of a closed activity, and starting it here
        // would set it going again.
        activity.CountDown()->StartCountDown();
    }
}

void ActivityController::CloseActivity(TypeOfActivity type) {
    // This pointer keeps the activity alive after it has left the map.
    const auto activity = TryGetOpenedActivity(type);
    if (!activity || !_activityData.openedActivities.contains(type)) {
        return;
    }
    if (!activity->PrepareToClose()) {
        TimerExtensions::DelayFrameAction(this, 1, [this, activity] {
            // Tests the activity that was to be closed and not its type, so a late retry leaves a
            // newer season alone.
            if (!activity->IsClosed()) {
                CloseActivity(activity->ActivityType());
            }
        });
        return;
    }

    _activityData.lastOpenedActivities[type] = _activityData.openedActivities[type];
    // Erased before the activity is told, so a nested close of the same type returns at the check
    // above.
    _activityData.openedActivities.erase(type);
    activity->OnCloseActivity();
    // Listeners of OnActivityClosed therefore find no open activity of this type.
    m_OpenedActivities.erase(type);
    OnActivityClosed.Emit(type);

    SaveData();
    CheckActivity();
    // Flushes last, so the store also gets what the check has changed.
    GameComponentCenter::Setting->Save();
}

}  // namespace kelvario
