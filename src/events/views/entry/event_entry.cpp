/*
 * Links one EventActivity to its icon and passes game events on to it. OnInit casts the base
 * class's activity, subscribes to map, upgrade, money, form and story events, and then draws the
 * icon. From there the activity's state changes arrive through OnStatesChanged, while money and
 * map changes feed the score through AddGotGoal and UploadScore. Several paths end in
 * TryCloseActivity, which can take the icon away during the call, so code after it must return or
 * check IsBound first.
 */
#include "events/views/entry/event_entry.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"
#include "framework/resource/resource_component.h"
#include "framework/ui/ui_events.h"
#include "framework/ui/ui_form.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/game_form.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

using enum TypeOfActivityStates;

// A single gain above this many seconds of income is a windfall: the score goes up before it, and then with it.
constexpr double kWindfallSecondsOfIncome = 2;

// An event whose studio this build lacks cannot be played.
bool HasEventMap(int eventId) {
    // For event 10001 the path starts with Assets/Kelvario/Res/Map10001/MapBg10001. Any answer
    // other than NotExist counts as present.
    const std::string studio = fmt::format("Assets/Kelvario/Res/Map{}/MapBg{}", eventId, ObjectTemplate::kExtension);
    return GameComponentCenter::Resource->HasAsset(studio) != HasAssetResult::NotExist;
}

// The event carries the form itself, not its enum value, so it is compared with the form now
// registered under that value; none registered means no match.
bool IsOpening(const OpenUIFormSuccessEventArgs& event, EnumUIForm form) {
    const GameForm* open = UIExtension::GetUIForm(form);
    return open && event.UIForm == open->UIForm();
}

}  // namespace

KV_REGISTER_COMPONENT(EventEntry);

void EventEntry::Bind(Fields& fields) {
    ActivityEntryBase::Bind(fields);
    KV_FIELD(fields, _objTip);
    KV_FIELD(fields, _objRank);
    KV_FIELD(fields, _txtRank);
    KV_FIELD(fields, _imgIcon);
}

void EventEntry::OnInit() {
    // An activity of another kind gives null here, and nothing is subscribed, so the handlers
    // below can use the pointer unchecked.
    _eventActivity = std::dynamic_pointer_cast<EventActivity>(Activity());
    if (!_eventActivity) {
        return;
    }
    m_Events.Subscribe<MapChangedEventArgs>(this, &EventEntry::OnMapChanged);
    m_Events.Subscribe<DoUpgradeEventArgs>(this, &EventEntry::OnUpgrade);
    m_Events.Subscribe(this, &EventEntry::OnMoneyChanged);
    m_Events.Subscribe(this, &EventEntry::OnFormOpened);
    m_Events.Subscribe(this, &EventEntry::OnStoryStateChanged);
    _eventActivity->OnChangeRank.Connect(this, &EventEntry::SetRank);

    if (!HasEventMap(_eventActivity->EventId())) {
        _eventActivity->TryCloseActivity();
        // The activity has just been asked to close, so the icon must not be dressed or shown
        // after this.
        return;
    }
    SpriteLoader::SetSprite(_imgIcon, Constant::Atlas::MainView,
                            fmt::format("Home_Event_Icon_{}", _eventActivity->EventId()), true);
    SetTip();
    SetRank();
    Object().SetActive(!Player().IsInEvent());
}

// The activity can outlive the icon through its shared pointer, so the rank signal is disconnected
// by hand along with the events.
void EventEntry::OnClose() {
    ActivityEntryBase::OnClose();
    m_Events.UnSubscribeAll();
    if (_eventActivity) {
        _eventActivity->OnChangeRank.Disconnect(Owner(this));
    }
}

void EventEntry::SetTip() {
    _objTip->SetActive(_eventActivity->CanShowTip());
}

// Also runs whenever the activity signals OnChangeRank. A rank of 0 or less means there is none
// yet and shows as a dash.
void EventEntry::SetRank() {
    _objRank->SetActive(_eventActivity->IsUnlockRank());
    const int rank = _eventActivity->Rank();
    _txtRank->SetText(rank <= 0 ? "-" : fmt::format("{}", rank));
}

// Each state that stays on screen breaks out of the switch to be tracked at the end; a return
// skips the tracking.
void EventEntry::OnStatesChanged(bool isFirst) {
    switch (_eventActivity->States()) {
        case Lock:
            m_TxtTime->SetText("Locked");
            break;
        case WarmUp:
            m_TxtTime->SetText("Coming Soon");
            break;
        case Ongoing:
            // Only a real change into Ongoing asks for the popup and clears the end view's mark;
            // the first report merely describes the state found at start.
            if (!isFirst) {
                _eventActivity->needPopUpEnterView = true;
                _eventActivity->SetHasShowEndView(false);
                ActivityController::Instance().CheckActivityPopup();
            }
            SetTip();
            break;
        case ReadyToClose:
        case LocalTimeEnd:
            if (!_eventActivity->IsParticipate()) {
                // Nothing to claim: the icon goes with the activity, inside this call.
                _eventActivity->TryCloseActivity();
                return;
            }
            // Clears the mark for players who took part, so that the end view counts as not yet
            // shown.
            _eventActivity->SetHasShowEndView(false);
            SetTip();
            OpenEndViewIfDue();
            break;
        default:
            return;
    }
    if (IsBound()) {
        BehaviorTrackerUtil::TrackShowEventIcon(_eventActivity->GetEventStatesLogName());
    }
}

// Does not check that the event has ended; callers must. During a story it does nothing, and
// OnStoryStateChanged tries again when the story ends.
void EventEntry::OpenEndViewIfDue() {
    if (Player().IsInEvent() && !Screens().IsStoryOngoing) {
        UIExtension::OpenUIForm(EnumUIForm::EventEndView);
    }
}

void EventEntry::OnClickListener() {
    if (!IsBound()) {
        return;
    }
    // An ended event the player joined falls through to the enter view, where the rewards are
    // claimed.
    if (_eventActivity->HasEnded() && !_eventActivity->IsParticipate()) {
        _eventActivity->TryCloseActivity();
    } else if (_eventActivity->States() == Lock) {
        UIExtension::OpenUIForm(EnumUIForm::EventLockView, _eventActivity);
    } else {
        UIExtension::OpenUIForm(EnumUIForm::EventEnterView, _eventActivity);
        _eventActivity->hasShowEnterView = true;
    }
    // The close above may have unbound the icon, and its dot with it.
    if (IsBound()) {
        SetTip();
    }
}

// Runs on the way in and on the way out, so the score earned in the event world is uploaded on
// leaving it.
void EventEntry::OnMapChanged() {
    Object().SetActive(!Player().IsInEvent());
    _eventActivity->UploadScore();
}

void EventEntry::OnUpgrade() {
    _eventActivity->TryToUnlockEvent();
    // The order matters: outside the event world the rank unlock is not even attempted.
    if (Player().IsInEvent() && _eventActivity->TryToUnlockRank()) {
        _eventActivity->ChangeRank(0);
    }
}

void EventEntry::OnMoneyChanged(const UserMoneyChangedEventArgs& event) {
    // Spending arrives as a negative change and must not lower the score.
    if (!Player().IsInEvent() || event.ChangeCount <= 0) {
        return;
    }
    // With an income of 50 a second the limit is 100: a gain of 100 is only added, one of 101
    // first uploads the score as it stood.
    if (event.ChangeCount > kWindfallSecondsOfIncome * Player().CurrentIdleMoneyCache()) {
        _eventActivity->UploadScore();
    }
    _eventActivity->AddGotGoal(event.ChangeCount);
}

// Catches the enter view being opened from somewhere other than this icon, so the dot is brought
// up to date then too.
void EventEntry::OnFormOpened(const OpenUIFormSuccessEventArgs& event) {
    if (IsOpening(event, EnumUIForm::EventEnterView)) {
        _eventActivity->hasShowEnterView = true;
        SetTip();
    }
}

// The engine tells only active objects, so the hidden icon of the event world leaves this to its map change.
void EventEntry::OnApplicationPause(bool paused) {
    // The engine can call this even when OnInit found no event activity, hence the check.
    if (paused && _eventActivity) {
        _eventActivity->UploadScore();
    }
}

void EventEntry::OnStoryStateChanged(const StoryStateChangedEventArgs& event) {
    if (event.isEnd && _eventActivity->HasEnded()) {
        OpenEndViewIfDue();
    }
}

}  // namespace kelvario
