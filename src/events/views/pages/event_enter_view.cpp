/*
 * Draws the event page from the state of one EventActivity and redraws it whole whenever that
 * state changes. OnOpen takes the activity from the user data and calls SetUI, which resets the
 * shared widgets, fills the rewards and hands over to ShowEnded, ShowWarmUp or ShowOngoing. Their
 * countdowns are tied to m_ActivityListeners, which each rebuild renews. After the end the rank is
 * fetched once, and its arrival triggers another rebuild. Closing clears the activity, so code
 * that runs after Close must hold its own copy.
 */
#include "events/views/pages/event_enter_view.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "events/event_activity.h"
#include "events/views/common/event_form_data.h"
#include "events/views/pages/event_reward_item.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

using enum TypeOfActivityStates;

constexpr char kBottomActive[] = "Shop_Button_Normal";
constexpr char kBottomInactive[] = "Shop_Button_Daily_Inactive";
constexpr float kScrollEndRight = 0.99f;
constexpr float kScrollEndLeft = 0.01f;
constexpr const char* kTopPrizesHeader = "Prizes of the top rank";
constexpr const char* kOwnPrizesHeader = "Prizes of your rank";

// A final board may leave the player out, and there is no rank 0 to show.
std::string RankText(int rank) {
    return rank < 1 ? "-" : fmt::format("#{}", rank);
}

}  // namespace

KV_REGISTER_COMPONENT(EventEnterView);

void EventEnterView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _objRank);
    KV_FIELD(fields, _objCountdown);
    KV_FIELD(fields, _objLeftArrow);
    KV_FIELD(fields, _objRightArrow);
    KV_FIELD(fields, _objLoading);
    KV_FIELD(fields, _objSorry);
    KV_FIELD(fields, _tsfMilestoneContainer);
    KV_FIELD(fields, _tsfLeaderBoardContainer);
    KV_FIELD(fields, _btnClose);
    KV_FIELD(fields, _btnBottom);
    KV_FIELD(fields, _btnLeaderboard);
    KV_FIELD(fields, _txtTitle);
    KV_FIELD(fields, _txtTip);
    KV_FIELD(fields, _txtCountdown);
    KV_FIELD(fields, _txtBtn);
    KV_FIELD(fields, _txtMilestone);
    KV_FIELD(fields, _txtRank);
    KV_FIELD(fields, _txtPrizeHeader);
    KV_FIELD(fields, _rewardItem);
    KV_FIELD(fields, _srReward);
    KV_FIELD(fields, _imgMask);
    KV_FIELD(fields, _imgDraw);
}

void EventEnterView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnClose->onClick.Connect(this, &EventEnterView::OnCloseClicked);
    _btnBottom->onClick.Connect(this, &EventEnterView::OnBottomClicked);
    _btnLeaderboard->onClick.Connect(this, &EventEnterView::OnLeaderboardClicked);
    _srReward->onValueChanged.Connect(this, [this](Vec2) { OnScroll(); });
    // The event's name comes from the service, and is shown as it is written.
    _txtTitle->SetRichText(false);
}

void EventEnterView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    _eventActivity = EventActivityOrClose(*this, userData);
    if (!_eventActivity) {
        return;
    }
    // A rank fetched during an earlier opening must not pass for this one's.
    _hasFetchedRank = false;
    SetUI();
    // SetUI may have closed the page, for an ended event the player did not join or a missing
    // warm-up timer, and OnClose clears the activity.
    if (_eventActivity) {
        BehaviorTrackerUtil::TrackShowEventPage(_eventActivity->GetEventStatesLogName());
    }
}

void EventEnterView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // The warm-up and the season count on after the page: it must not hear them any more.
    DropActivitySubscriptions();
    // Drops a rank check still waiting, whose callback would otherwise rebuild a page without an
    // activity.
    _showSportsViewHandler.Dispose();
    _eventActivity = nullptr;
}

void EventEnterView::DropActivitySubscriptions() {
    m_ActivityListeners.Renew();
}

void EventEnterView::Track(std::string_view action) const {
    BehaviorTrackerUtil::TrackClickEventPage(_eventActivity->GetEventStatesLogName(), action);
}

// Old listeners go first, or every rebuild would add another set and each tick would be handled
// several times.
void EventEnterView::SetUI() {
    DropActivitySubscriptions();
    _eventActivity->OnActivityStatesChanged.Connect(m_ActivityListeners, [this](TypeOfActivityStates) { SetUI(); });

    _objCountdown->SetActive(false);
    _objRank->SetActive(false);
    _imgMask->SetEnabled(false);
    SpriteLoader::SetSprite(_imgDraw, Constant::Atlas::Event, fmt::format("Event_Pic_{}", _eventActivity->EventId()));
    // The button starts out active, and the state methods below may switch it off again, so this
    // has to come before them.
    SetBottom(true);
    _txtMilestone->SetText(
        fmt::format("{}/{}", _eventActivity->GetMilestoneProgress(), _eventActivity->MilestoneReward().size()));
    _txtTitle->SetText(_eventActivity->EventName());
    _txtRank->SetText("-");
    _btnLeaderboard->Object().SetActive(_eventActivity->IsUnlockRank());

    ShowMilestones();
    ShowLeaderboardRewards();
    // Ended is tested first; any state that is neither ended nor warm-up is drawn as ongoing.
    if (_eventActivity->HasEnded()) {
        ShowEnded();
    } else if (_eventActivity->States() == WarmUp) {
        ShowWarmUp();
    } else {
        ShowOngoing();
    }
}

// Changes look and clickability together, so the button cannot look active while ignoring clicks.
void EventEnterView::SetBottom(bool isActive) {
    SpriteLoader::SetSprite(Handle<Image>(_btnBottom->Object().GetComponent<Image>()), Constant::Atlas::Shop,
                            isActive ? kBottomActive : kBottomInactive);
    _btnBottom->SetInteractable(isActive);
}

// Clones the bound reward item as a template, and switches the clone on in case the template
// itself is inactive.
void EventEnterView::AddReward(Handle<SceneObject>& container, int id, int count, bool isFinish) {
    SceneObject& cell = Instantiate(_rewardItem->Object(), container.Get());
    cell.SetActive(true);
    cell.GetComponent<EventRewardItem>()->Init(id, count, _eventActivity->EventId(), isFinish);
}

void EventEnterView::ShowMilestones() {
    _tsfMilestoneContainer->DestroyChildren();
    const int reached = _eventActivity->GetMilestoneProgress();
    const bool hasEnded = _eventActivity->HasEnded();
    int index = 0;
    for (const SingleMilestoneRewardModel& milestone : _eventActivity->MilestoneReward()) {
        // Milestones are ticked off only after the end: with 2 reached out of 5, indexes 0 and 1
        // are marked then, and none before.
        AddReward(_tsfMilestoneContainer, milestone.id, milestone.count, hasEnded && index < reached);
        ++index;
    }
}

// While the event runs this lists the prizes of rank 1. After the end it shows the player's own:
// sorry without an uploaded score, loading until the rank arrives, then the prizes, or sorry if
// there are none.
void EventEnterView::ShowLeaderboardRewards() {
    _objLoading->SetActive(false);
    _objSorry->SetActive(false);
    _tsfLeaderBoardContainer->DestroyChildren();
    _txtPrizeHeader->SetText(_eventActivity->HasEnded() ? kOwnPrizesHeader : kTopPrizesHeader);
    if (!_eventActivity->HasEnded()) {
        for (const auto& [id, count] : _eventActivity->GetRewardInfo(1)) {
            AddReward(_tsfLeaderBoardContainer, id, count, false);
        }
    } else if (!_eventActivity->Model().hasUploadScore) {  // NOLINT(bugprone-branch-clone)
        // No score and no prize both say sorry, but the prizes are only known once the rank has come.
        _objSorry->SetActive(true);
    } else if (!_hasFetchedRank) {
        _objLoading->SetActive(true);
    } else if (const ActivityRewards rewards = _eventActivity->GetRewardInfo(); rewards.empty()) {
        _objSorry->SetActive(true);
    } else {
        for (const auto& [id, count] : rewards) {
            AddReward(_tsfLeaderBoardContainer, id, count, true);
        }
    }
}

void EventEnterView::ShowEnded() {
    if (!_eventActivity->IsParticipate()) {
        Close();
        return;
    }
    _imgMask->SetEnabled(true);
    _objRank->SetActive(true);
    _objCountdown->SetActive(false);
    _txtTip->SetText("The event is over!");
    _txtBtn->SetText(_eventActivity->GetCurRewards().empty() ? "close" : "claim");
    // Without an uploaded score there is no rank to wait for, so the button stays active as SetUI
    // left it.
    if (!_eventActivity->Model().hasUploadScore) {
        return;
    }
    if (!_hasFetchedRank) {
        SetBottom(false);
        // A rebuild can come while a check is still running; the old one is dropped before a new
        // one starts.
        _showSportsViewHandler.Dispose();
        _showSportsViewHandler.Check(_eventActivity, [this] {
            // Must be set before SetUI, which would otherwise come back to this branch and start
            // the check again.
            _hasFetchedRank = true;
            _showSportsViewHandler.Dispose();
            SetUI();
        });
    } else {
        SetBottom(true);
        _txtRank->SetText(RankText(_eventActivity->Rank()));
    }
}

void EventEnterView::ShowWarmUp() {
    SetBottom(false);
    _txtBtn->SetText("coming soon");
    const auto& warmUp = _eventActivity->WarmUpTimer();
    if (!warmUp) {
        Log::Warning("warm up timer error!");
        Close();
        return;
    }
    const auto showStart = [this](std::int64_t remain) {
        _txtTip->SetText("Event starts in " + TimeUtils::GetEventCountdownFormat(remain));
    };
    // Fills in the text at once, without waiting for the timer's first tick.
    showStart(warmUp->RemainTime);
    warmUp->OnCountdown.Connect(m_ActivityListeners, showStart);
}

void EventEnterView::ShowOngoing() {
    _objRank->SetActive(true);
    _objCountdown->SetActive(true);
    _txtBtn->SetText("go");
    _txtTip->SetText("Claim your rewards after the event ends");
    _txtRank->SetText(RankText(_eventActivity->Rank()));
    OnCountdown(_eventActivity->RemainTime());
    if (const auto& countDown = _eventActivity->CountDown()) {
        countDown->OnCountdown.Connect(m_ActivityListeners, [this](std::int64_t remain) { OnCountdown(remain); });
    }
}

// Only ever switches the button off: at 11 seconds it is left alone, from 10 down it is disabled
// until a rebuild says otherwise.
void EventEnterView::OnCountdown(std::int64_t remain) {
    _txtCountdown->SetText(TimeUtils::GetEventCountdownFormat(remain));
    if (remain <= kLastEntrySeconds) {
        SetBottom(false);
    }
}

// The small margins absorb inexact scroll positions: 0.5 shows both arrows, 0.995 hides the right
// one and 0.005 the left one.
void EventEnterView::OnScroll() {
    const float position = _srReward->HorizontalNormalizedPosition();
    _objRightArrow->SetActive(position <= kScrollEndRight);
    _objLeftArrow->SetActive(position >= kScrollEndLeft);
}

void EventEnterView::OnCloseClicked() {
    // This copy keeps the activity for the tracking below, after Close has let the page's own
    // pointer go.
    const auto activity = _eventActivity;
    if (!activity) {
        Close();
        return;
    }
    // Closing also claims, but only once the result is settled: there is no leaderboard, the fetch
    // has ended, or no score was uploaded. While the rank is still loading, the page closes
    // without claiming and the activity stays open.
    const bool canClaim =
        activity->HasEnded() &&
        (!activity->IsUnlockRank() || activity->SportActivityData().IsFetchEnd || !activity->Model().hasUploadScore);
    if (canClaim) {
        Claim();
    }
    Close();
    BehaviorTrackerUtil::TrackClickEventPage(activity->GetEventStatesLogName(), "close");
}

void EventEnterView::OnBottomClicked() {
    const auto activity = _eventActivity;
    if (!activity) {
        return;
    }
    // The season was called off while the page was up: its world is wiped and must stay so until the next one.
    if (activity->IsClosed()) {
        Close();
        return;
    }
    // Entering the event world does not close the page here, unlike the other two branches.
    if (activity->States() == Ongoing) {
        Track("go");
        Player().ChangeToEvent(activity->EventId());
    } else if (activity->HasEnded()) {
        Track("claim");
        Claim();
        Close();
    } else {
        Track("coming_soon");
        Close();
    }
}

void EventEnterView::OnLeaderboardClicked() {
    Track("rank");
    // The button is hidden while the rank is locked, and the lock is checked again before the
    // reward view opens.
    if (_eventActivity->IsUnlockRank()) {
        UIExtension::OpenUIForm(EnumUIForm::EventRewardView, EventRewardViewModel{_eventActivity, true});
    }
}

// Rewards are claimed before the activity is asked to close. The local copy keeps it alive through
// both calls, even if closing makes the page drop its own pointer.
void EventEnterView::Claim() {
    const auto activity = _eventActivity;
    activity->ClaimRewards();
    activity->TryCloseActivity();
}

}  // namespace kelvario
