/*
 * Runs a page with one tab for milestones and one for the ranking. OnOpen takes the event from the
 * data it is given and prepares both tabs; switching later only changes which one is visible.
 * Milestones are drawn at once from the event, whereas the ranking first waits for a check by
 * _showSportsViewHandler, whose callback sets _hasFetchedRank and enters ShowLeaderboard a second
 * time to fill the rows. OnClose ends the countdown connection and the pending check, then lets go
 * of the event.
 */
#include "events/views/reward/event_reward_view.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_view.h"
#include "events/event_activity.h"
#include "events/views/common/event_reward_pictures.h"
#include "events/views/reward/event_milestone_item.h"
#include "events/views/reward/event_rank_item.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/widgets/progress_animation.h"
#include "ui/widgets/slider_button.h"
#include "ui/widgets/virtual_list/ui_list.h"
#include "util/loading/sprite_loader.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"

namespace kelvario {

KV_REGISTER_COMPONENT(EventRewardView);

void EventRewardView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnClose);
    KV_FIELD(fields, _uiList);
    KV_FIELD(fields, _rankSelf);
    KV_FIELD(fields, _objLoading);
    KV_FIELD(fields, _objLeaderboard);
    KV_FIELD(fields, _objMilestone);
    KV_FIELD(fields, _milestoneItems);
    KV_FIELD(fields, _milestoneConnections);
    KV_FIELD(fields, _gridLayout);
    KV_FIELD(fields, _imgNextReward);
    KV_FIELD(fields, _progress);
    KV_FIELD(fields, _txtProgress);
    KV_FIELD(fields, _txtLeaderboard);
    KV_FIELD(fields, _txtMilestone);
    KV_FIELD(fields, _txtCountdown);
    KV_FIELD(fields, _txtTitle);
    KV_FIELD(fields, _rtfBg);
    KV_FIELD(fields, _sbTab);
}

void EventRewardView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnClose->onClick.Connect(this, [this] { Close(); });
    _uiList->OnItemCreated.Connect(this, &EventRewardView::OnItemCreated);
    // The slider's index goes straight into ChangeState, so its order has to match the Tab values:
    // 0 for the leaderboard, 1 for the milestones.
    _sbTab->OnSelectionChanged.Connect(this, &EventRewardView::ChangeState);
    _txtTitle->SetRichText(false);
}

void EventRewardView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // The pointer form of any_cast gives null for data of another type instead of throwing, so a
    // wrong or missing model ends in the error branch.
    const auto* model = std::any_cast<EventRewardViewModel>(&userData);
    if (!model || !model->activity) {
        Log::Error("event activity not found!");
        Close();
        return;
    }
    _eventActivity = model->activity;
    _isLeaderboard = model->isLeaderboard;
    // Without this reset, a page opened again would show rows at once instead of checking the
    // ranking anew.
    _hasFetchedRank = false;

    const float height = _rtfBg->Height();
    // A background 1600 high is cut to 1438; a lower one keeps its height.
    if (height > kHighestBackground) {
        _rtfBg->SetHeight(kHighestBackground);
    }
    // This comes before the tab is chosen, so a request for a locked leaderboard ends up on the
    // milestones.
    if (_isLeaderboard && !_eventActivity->IsUnlockRank()) {
        Log::Warning("unexpected event leaderboard open!");
        _isLeaderboard = false;
    }
    _txtTitle->SetText(_eventActivity->EventName());
    SetCountdown(_eventActivity->RemainTime());
    if (const auto& countDown = _eventActivity->CountDown()) {
        // Connected at each opening, and therefore disconnected in OnClose while the event is
        // still held.
        countDown->OnCountdown.Connect(this, &EventRewardView::SetCountdown);
    }
    _sbTab->InitPos(_isLeaderboard);
    ChangeState(_isLeaderboard ? Leaderboard : Milestones);
    ShowMilestones();
    ShowLeaderboard();
}

void EventRewardView::OnClose(bool isShutdown, const std::any& userData) {
    // The event is null here if a first opening failed for lack of a model, hence the test.
    if (_eventActivity && _eventActivity->CountDown()) {
        _eventActivity->CountDown()->OnCountdown.Disconnect(this);
    }
    _showSportsViewHandler.Dispose();
    _eventActivity.reset();
    GameFormEx::OnClose(isShutdown, userData);
}

void EventRewardView::SetCountdown(std::int64_t remainTime) {
    _txtCountdown->SetText(TimeUtils::GetEventCountdownFormat(remainTime));
}

void EventRewardView::ChangeState(int i) {
    // A value that is neither tab hides both pages, and then neither is reported to analytics.
    _objMilestone->SetActive(i == Milestones);
    _objLeaderboard->SetActive(i == Leaderboard);
    _txtLeaderboard->SetAlpha(i == Leaderboard ? 1.0f : kDimmedTabAlpha);
    _txtMilestone->SetAlpha(i == Milestones ? 1.0f : kDimmedTabAlpha);
    if (_objMilestone->IsActiveSelf()) {
        BehaviorTrackerUtil::TrackShowProgressEventPage();
    } else if (_objLeaderboard->IsActiveSelf()) {
        BehaviorTrackerUtil::TrackShowRankPage();
    }
}

void EventRewardView::ShowMilestones() {
    _gridLayout->SetEnabled(true);
    const auto& milestones = _eventActivity->MilestoneReward();
    const int reached = _eventActivity->GetMilestoneProgress();
    const int count = static_cast<int>(milestones.size());
    const int progress = _eventActivity->GetRewardProgress();
    // A season without milestones has no next reward to show.
    const bool hasMilestones = count > 0;
    _imgNextReward->Object().SetActive(hasMilestones);
    _progress->Object().SetActive(hasMilestones);
    _txtProgress->Object().SetActive(hasMilestones);
    if (hasMilestones) {
        // With 10 milestones and all 10 reached, the index stops at 9, so the last reward remains
        // in view beside "Complete".
        const SingleMilestoneRewardModel& next = milestones[std::min(reached, count - 1)];
        SpriteLoader::SetSprite(_imgNextReward, EventRewardPictures::kFolder,
                                EventRewardPictures::IconName(next.id, _eventActivity->EventId()));
        _txtProgress->SetText(reached >= count ? "Complete" : fmt::format("{}/{}", progress, next.require));
        // Progress 3 of 12 gives 0.25, and anything beyond the requirement is held at 1. A
        // requirement of zero counts as full, which also avoids a division by zero.
        _progress->Set(next.require > 0 ? std::min(1.0, static_cast<double>(progress) / next.require) : 1.0, false,
                       true);
    }

    if (!_milestoneItems.empty()) {
        const float cellHeight = _milestoneItems.front()->Object().Height();
        // Shares the height left over by three rows between their two gaps: a grid 600 high with
        // cells of 150 leaves 150, so each gap is 75.
        const float down = (_gridLayout->Object().Height() - kMilestoneRows * cellHeight) / (kMilestoneRows - 1);
        _gridLayout->SetSpacing(Vec2{kMilestoneSpacingAcross, down});
    }
    // Cells past the event's last milestone are passed on too, because Init is what hides them.
    for (int k = 1; k <= std::ssize(_milestoneItems); ++k) {
        _milestoneItems[k - 1]->Init(_eventActivity, k);
    }
    // The bars come after the cells, since SetPos reads the state and visibility that Init has
    // just set.
    for (const Handle<EventMilestoneConnection>& connection : _milestoneConnections) {
        connection->SetPos();
    }
}

void EventRewardView::ShowLeaderboard() {
    // Clears the rows first, so those of an earlier opening are not left on show under the loading
    // sign or on a locked board.
    _uiList->Clean();
    if (!_eventActivity->IsUnlockRank()) {
        _objLoading->SetActive(false);
        _rankSelf->Object().SetActive(false);
        return;
    }
    if (_hasFetchedRank) {
        ShowRows();
        return;
    }
    _objLoading->SetActive(true);
    _rankSelf->Object().SetActive(false);
    _showSportsViewHandler.Dispose();
    // The callback holds a handle instead of a bare pointer, so an answer that arrives after the
    // page is destroyed does nothing. A page that is closed but still exists has no event and
    // ignores the answer as well.
    _showSportsViewHandler.Check(_eventActivity, [page = Handle<EventRewardView>(this)] {
        if (page && page->_eventActivity) {
            // Set before ShowLeaderboard is called again; otherwise that call would start another
            // check instead of showing the rows.
            page->_hasFetchedRank = true;
            page->_showSportsViewHandler.Dispose();
            page->ShowLeaderboard();
        }
    });
}

void EventRewardView::ShowRows() {
    _objLoading->SetActive(false);
    _rankSelf->Object().SetActive(true);
    _rankSelf->Init(_eventActivity, _eventActivity->Rank(), true);
    const auto& info = _eventActivity->ActivityPlayerInfo();
    // A page opened again starts from the top of the board.
    if (ScrollView* scroll = _uiList->ScrollRect()) {
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
    }
    // Without ranking info the list is set up with no rows, while the player's own row is still
    // shown.
    _uiList->InitListView(info ? static_cast<int>(info->top_list.size()) : 0);
}

void EventRewardView::OnItemCreated(int index, SceneObject& row) {
    // The list counts from 0 and ranks from 1, so index 0 is rank 1.
    if (auto* item = row.GetComponent<EventRankItem>(); item && _eventActivity) {
        item->Init(_eventActivity, index + 1, false);
    }
}

}  // namespace kelvario
