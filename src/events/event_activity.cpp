// The event's life: opening, unlocking, the warm-up, its pages and closing.
#include "events/event_activity.h"

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"
#include "events/event_world.h"
#include "framework/setting/setting_component.h"
#include "game/user_log_data_component.h"
#include "ui/ui_extension.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvario {
namespace {

using enum TypeOfActivityStates;

// A float, so that fractions of an hour count: 1.5 hours are 5400 seconds.
constexpr float kSecondsPerHour = 3600;
constexpr std::size_t kActivityNameParts = 3;

}  // namespace

// Loads the saved record, which InitFromLocal then judges; for a new season ClearLastData empties
// it first.
EventActivity::EventActivity(TypeOfActivity type)
    : SportsActivityBase(type),
      eventUserData(GameComponentCenter::Setting->GetObject(Constant::UserGameData::UserEventActivityData,
                                                            UserEventActivityDataModel())) {}

EventActivity::~EventActivity() = default;

std::shared_ptr<EventActivity> EventActivity::Shared() {
    // Handed to forms and used around state changes, so the activity outlives a close in the
    // middle. It needs an existing shared_ptr owner and so cannot be called in the constructor.
    return std::static_pointer_cast<EventActivity>(shared_from_this());
}

void EventActivity::InitNew(const GroupActivityModel& config, const std::string& groupId, std::int64_t duration) {
    SportsActivityBase::InitNew(config, groupId, duration);
    eventUserData.startTimestamp = config.start_timestamp / kMillisecondsPerSecond;
    ReadActivityName(config.activity_name);
    GenerateMilestoneReward();
    // Comes last, because it needs the start and the warm-up read above and tells listeners about
    // the state.
    InitState();
}

// "<event id>_<name>_<warm-up hours>".
void EventActivity::ReadActivityName(const std::string& activityName) {
    std::vector<std::string> parts = Strings::Split(activityName, '_');
    // A short name is filled up with empty parts, so the indexing below stays in range. Parts
    // after the third are dropped, so the name itself must not contain an underscore:
    // "7_Sun_Day_2" would offer "Day" as the hours.
    parts.resize(kActivityNameParts);
    // An id that cannot be read becomes 0 and is refused by the check below.
    const int eventId = Numbers::Parse<int>(parts[0]).value_or(0);
    const std::optional<float> warmUp = Numbers::Parse<float>(parts[2]);
    // A lower id is a map of the career, whose levels the close would wipe.
    if (eventId < kFirstEventId || !warmUp || !std::isfinite(*warmUp)) {
        throw std::invalid_argument("unexpected event activity name!");
    }
    // Stored only after every part has passed, so a refused name leaves these three fields as they
    // were.
    eventUserData.eventId = eventId;
    eventUserData.eventName = parts[1];
    eventUserData.warmUp = *warmUp;
}

bool EventActivity::InitFromLocal() {
    // A damaged record reads as an empty one, which names no event.
    if (eventUserData.eventId < kFirstEventId) {
        Log::Warning("The saved record of the live event cannot be read, so the season is asked for again.");
        return false;
    }
    SportsActivityBase::InitFromLocal();
    GenerateMilestoneReward();
    InitState();
    return true;
}

void EventActivity::ClearLastData() {
    SportsActivityBase::ClearLastData();
    GameComponentCenter::Log->ClearEventLog();
    eventUserData = {};
}

void EventActivity::WriteRecords() const {
    SportsActivityBase::WriteRecords();
    GameComponentCenter::Setting->SetObject(Constant::UserGameData::UserEventActivityData, eventUserData);
}

// Leaving the event world saves it, so that has to happen before the wipe and not after.
bool EventActivity::PrepareToClose() {
    if (Player().IsInEvent()) {
        Player().ChangeToNormal();
    }
    // Asks the player's state again instead of assuming that the change worked; on false the
    // controller tries again a frame later.
    return !Player().IsInEvent();
}

void EventActivity::OnCloseActivity() {
    StopWarmUp();
    // Saves the records and marks the activity closed; the event world is wiped only after that.
    SportsActivityBase::OnCloseActivity();
    ClearEventData();
}

void EventActivity::ClearEventData() {
    WipeEventWorld(EventId());
}

int EventActivity::GetUnlockLevel() {
    const auto config = RemoteConfigCache::Instance().Config();
    if (config->game_config.activity_config.empty()) {
        Log::Warning("cannot find activity config!");
    }
    for (const ActivityCommonConfig& entry : config->game_config.activity_config) {
        if (ParseActivityType(entry.activity_type) == TypeOfActivity::Event) {
            return entry.level_limit;
        }
    }
    // Without an entry for the event the level is 0, so any map id above 0 meets it.
    return 0;
}

bool EventActivity::CanEventBeUnlock() {
    // A player in the event world has already got in, so progress on the career maps is not asked
    // for.
    if (Player().IsInEvent()) {
        return true;
    }
    const int unlockLevel = GetUnlockLevel();
    const int mapId = Player().CurrentMapId();
    // With an unlock level of 5, map 6 is enough, map 5 also needs StarLimit stars, and map 4 is
    // too early.
    return mapId > unlockLevel || (mapId == unlockLevel && Player().GetCurrentStarCount() >= StarLimit);
}

void EventActivity::TryToUnlockEvent() {
    // Only Lock can be left this way; once the state is Deadline, further progress no longer opens
    // the event.
    if (States() == Lock && CanEventBeUnlock()) {
        InitState();
    }
}

void EventActivity::InitState() {
    const std::int64_t warmUpLeft = WarmUpLeft(TimeUtils::GetCurrentUTSeconds());
    if (!CanEventBeUnlock()) {
        SetStates(Lock);
    } else if (warmUpLeft >= 0) {
        StartWarmUp(warmUpLeft);
    } else if (States() == Lock || States() == WarmUp) {
        SetStates(Ongoing);
    }
}

std::int64_t EventActivity::WarmUpDuration() const {
    return Numbers::ToInt(eventUserData.warmUp * kSecondsPerHour);
}

// The start comes from the service, but the clock is the device's: set back, it would show a warm-up longer than it
// lasts.
std::int64_t EventActivity::WarmUpLeft(std::int64_t now) const {
    // With a start at 10000 and a warm-up of 5400 seconds, 12000 leaves 3400 and 16000 gives -600,
    // which means it is over. A clock set back to 9000 would give 6400 and is capped at 5400.
    return std::min(WarmUpDuration(), eventUserData.startTimestamp + WarmUpDuration() - now);
}

// The timer comes first: a page that hears of the new state shows its countdown.
void EventActivity::StartWarmUp(std::int64_t seconds) {
    // Silences the timer of an earlier warm-up, which could otherwise end this one too soon.
    StopWarmUp();
    warmUpTimer = std::make_shared<CountDownTimer>(seconds);
    warmUpTimer->OnCountdownEnd.Connect(WhileOpen(), [this] {
        // The season may have left the warm-up in the meantime, for instance through LocalTimeEnd,
        // and must not be put back to Ongoing.
        if (States() == WarmUp) {
            Shared()->SetStates(Ongoing);
        }
    });
    SetStates(WarmUp);
    // A listener of the new state may have closed the activity; CorrectWarmUp checks for that
    // before it touches the timer.
    CorrectWarmUp();
}

// No timer runs while the game is away, so the countdown is set by the clock again whenever the season's is.
void EventActivity::CorrectWarmUp() {
    if (States() == WarmUp && warmUpTimer && !IsClosed()) {
        warmUpTimer->CountDown(WarmUpLeft(TimeUtils::GetCurrentUTSeconds()));
    }
}

void EventActivity::StopWarmUp() {
    if (warmUpTimer) {
        // The stopped timer is kept, so CorrectWarmUp must go by the state and not by the pointer
        // alone.
        warmUpTimer->Cancel();
        warmUpTimer->ClearListener();
    }
}

void EventActivity::BeforeSyncTime(std::int64_t curLocalTime) {
    SportsActivityBase::BeforeSyncTime(curLocalTime);
    CorrectWarmUp();
}

void EventActivity::AfterSyncTime(std::int64_t curTime) {
    SportsActivityBase::AfterSyncTime(curTime);
    // Runs after the base, which may have closed the activity or brought WarmUp back after a false
    // end.
    CorrectWarmUp();
}

void EventActivity::OnTimerEnd() {
    SportsActivityBase::OnTimerEnd();
    UploadScore();
}

void EventActivity::Participate() {
    // The exchange sets the flag and returns its old value, so only the first entry of a season
    // saves and flushes. A closed activity stops before it and keeps its record unchanged.
    if (!IsClosed() && !std::exchange(eventUserData.isParticipate, true)) {
        SaveData();
        GameComponentCenter::Setting->Save();
    }
}

std::string_view EventActivity::GetEventStatesLogName() const {
    switch (States()) {
        case Lock:
            return "locked";
        case WarmUp:
            return "prepare";
        case Ongoing:
            return "ongoing";
        // Covers Deadline, LocalTimeEnd and None as well as ReadyToClose.
        default:
            return "finished";
    }
}

bool EventActivity::CanShowTip() const {
    if (States() == Ongoing) {
        return !IsParticipate() && !hasShowEnterView;
    }
    // Once the final standings are in, the tip shows even if the view has been seen. LocalTimeEnd
    // shows none, since the server may still take that end back.
    return States() == ReadyToClose && (!hasShowEnterView || SportActivityData().IsFetchEnd);
}

void EventActivity::Popup() {
    if (IsClosed()) {
        return;
    }
    const bool isAtHome = !Player().IsInEvent() && UIExtension::IsInMainView();
    // The flag is not part of the record, so the end view can appear again after a restart.
    if (isAtHome && HasEnded() && IsParticipate() && !_hasPopEnd) {
        _hasPopEnd = true;
        UIExtension::OpenUIForm(EnumUIForm::EventEnterView, Shared());
    } else if (isAtHome && States() == Ongoing && !IsParticipate() && (needPopUpEnterView || !_hasPopEnter)) {
        // The flags change before the form opens, because the controller calls Popup again
        // whenever a form has closed.
        _hasPopEnter = true;
        hasShowEnterView = true;
        needPopUpEnterView = false;
        UIExtension::OpenUIForm(EnumUIForm::EventEnterView, Shared());
    } else if (_needPopUpRewardView && Player().IsInEvent()) {
        // The request waits until the player is in the event world and is then used up, so the
        // reward view opens once for it.
        _needPopUpRewardView = false;
        UIExtension::OpenUIForm(EnumUIForm::EventRewardView, EventRewardViewModel{Shared(), true});
    }
}

bool EventActivity::CanGetReward() {
    throw std::logic_error("EventActivity::CanGetReward is not implemented.");
}

Handle<SceneObject> EventActivity::ShowView() {
    throw std::logic_error("EventActivity::ShowView is not implemented.");
}

}  // namespace kelvario
