#pragma once

#include <cstdint>
#include <memory>

#include "events/show_sports_view_handler.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class EventActivity;
class EventRewardItem;
class Image;
class ScrollView;
class Text;

// The event's main page outside its world. It invites and counts down to the start or the end, shows what the
// milestones and the top ranks win, takes the player into the event world, and after the end claims what was won. It
// follows the event live while it is open.
class EventEnterView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    // Below this many seconds left nobody enters any more.
    static constexpr std::int64_t kLastEntrySeconds = 10;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void SetUI();
    void DropActivitySubscriptions();
    void ShowMilestones();
    void ShowLeaderboardRewards();
    void AddReward(Handle<SceneObject>& container, int id, int count, bool isFinish);
    void ShowEnded();
    void ShowWarmUp();
    void ShowOngoing();
    void SetBottom(bool isActive);
    void OnCountdown(std::int64_t remain);
    void OnScroll();

    void OnCloseClicked();
    void OnBottomClicked();
    void OnLeaderboardClicked();
    void Claim();
    void Track(std::string_view action) const;

    Handle<SceneObject> _objRank;
    Handle<SceneObject> _objCountdown;
    Handle<SceneObject> _objLeftArrow;
    Handle<SceneObject> _objRightArrow;
    Handle<SceneObject> _objLoading;
    Handle<SceneObject> _objSorry;
    Handle<SceneObject> _tsfMilestoneContainer;
    Handle<SceneObject> _tsfLeaderBoardContainer;
    Handle<Button> _btnClose;
    Handle<Button> _btnBottom;
    Handle<Button> _btnLeaderboard;
    Handle<Text> _txtTitle;
    Handle<Text> _txtTip;
    Handle<Text> _txtCountdown;
    Handle<Text> _txtBtn;
    Handle<Text> _txtMilestone;
    Handle<Text> _txtRank;
    Handle<EventRewardItem> _rewardItem;
    Handle<ScrollView> _srReward;
    Handle<Image> _imgMask;
    Handle<Image> _imgDraw;

    std::shared_ptr<EventActivity> _eventActivity;
    bool _hasFetchedRank = false;
    ShowSportsViewHandler _showSportsViewHandler;
    // What the page hears from the activity; renewed by every rebuild and ended by the close.
    Lifetime m_ActivityListeners;
};

}  // namespace kelvario
