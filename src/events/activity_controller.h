#pragma once

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "events/activity_records.h"
#include "util/event_subscriber.h"

#include <deque>
#include <memory>

namespace kelvario {

class ActivityBase;
class EventActivity;

// The activities that are open on this device, at most one of a type. It opens a season when the remote
// configuration, the player's progress and the service agree, brings it back after a restart, and closes it.
class ActivityController : public Tracked {
public:
    using Activities = std::map<TypeOfActivity, std::shared_ptr<ActivityBase>>;

    static ActivityController& Instance();
    // "Activity/Event/EventEntry", for GameObjLoader.
    static std::string EntryTemplateOf(TypeOfActivity type);

    ActivityController();

    Signal<TypeOfActivity> OnActivityOpened;
    Signal<TypeOfActivity> OnActivityClosed;
    bool IsActivityOverFlow = false;

    const Activities& OpenedActivities() const { return m_OpenedActivities; }
    // Both are null when none is open.
    std::shared_ptr<ActivityBase> TryGetOpenedActivity(TypeOfActivity type) const;
    std::shared_ptr<EventActivity> OpenedEvent() const;
    // Whether a season of that type has ever been closed.
    bool IsContainInLast(TypeOfActivity type) const { return _activityData.lastOpenedActivities.contains(type); }

    // Reopens what was saved, and asks the service about what could be opened.
    void CheckActivity();
    void CloseActivity(TypeOfActivity type);
    void CheckActivityPopup();
    // Writes all records to the settings store, without flushing it.
    void SaveData();

    // Both take Unix seconds: the device's on a return to the game, the server's once it has answered.
    void BeforeSyncTime(std::int64_t localUtc);
    void AfterSyncTime(std::int64_t utc);

private:
    struct NewActivityModel {
        TypeOfActivity type;
        std::string groupId;
        GroupActivityModel config;
    };

    void OnBackToGame();
    void OnFetchedNewTime(std::int64_t milliseconds);
    void ReopenSavedActivities();
    void OpenActivityFromLocal(TypeOfActivity type, std::int64_t now, std::int64_t endTime);
    void RequestSeason(TypeOfActivity type, const std::string& groupId);
    bool CanOpen(TypeOfActivity type, const GroupActivityModel& season) const;
    void TryOpenNewActivity(const NewActivityModel& model);
    void OpenNewActivity();
    void OpenSeason(const NewActivityModel& model);
    void Announce(ActivityBase& activity);

    EventSubscriber m_Events;
    Activities m_OpenedActivities;
    UserActivityData _activityData;
    std::deque<NewActivityModel> _newActivityQueue;
    bool _isOpeningNewActivity = false;
};

}  // namespace kelvario
