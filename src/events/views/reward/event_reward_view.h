#pragma once

#include <memory>
#include <vector>

#include "events/show_sports_view_handler.h"
#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class EventActivity;
class EventMilestoneConnection;
class EventMilestoneItem;
class EventRankItem;
class GridLayout;
class Image;
class ProgressAnimation;
class SliderButton;
class Text;
class UIList;

// The event's page of rewards, with two tabs: the star milestones with the way to the next one, and the group's
// leaderboard with the player's own row pinned below it. A slider switches the tabs; the leaderboard's rows are
// recycled, so a board of any length costs only the rows in view. Opened with an EventRewardViewModel.
class EventRewardView final : public GameFormEx {
public:
    // The page is never taller than this.
    static constexpr float kHighestBackground = 1438.0f;
    static constexpr float kMilestoneSpacingAcross = 124.0f;
    static constexpr int kMilestoneRows = 3;
    static constexpr float kDimmedTabAlpha = 0.7f;

    enum Tab { Leaderboard = 0, Milestones = 1 };

    void ChangeState(int i);

    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void SetCountdown(std::int64_t remainTime);
    void ShowMilestones();
    void ShowLeaderboard();
    void ShowRows();
    void OnItemCreated(int index, SceneObject& row);

    Handle<Button> _btnClose;
    Handle<UIList> _uiList;
    Handle<EventRankItem> _rankSelf;
    Handle<SceneObject> _objLoading;
    Handle<SceneObject> _objLeaderboard;
    Handle<SceneObject> _objMilestone;
    std::vector<Handle<EventMilestoneItem>> _milestoneItems;
    std::vector<Handle<EventMilestoneConnection>> _milestoneConnections;
    Handle<GridLayout> _gridLayout;
    Handle<Image> _imgNextReward;
    Handle<ProgressAnimation> _progress;
    Handle<Text> _txtProgress;
    Handle<Text> _txtLeaderboard;
    Handle<Text> _txtMilestone;
    Handle<Text> _txtCountdown;
    Handle<Text> _txtTitle;
    Handle<SceneObject> _rtfBg;
    Handle<SliderButton> _sbTab;

    std::shared_ptr<EventActivity> _eventActivity;
    bool _hasFetchedRank = false;
    bool _isLeaderboard = false;
    ShowSportsViewHandler _showSportsViewHandler;
};

}  // namespace kelvario
