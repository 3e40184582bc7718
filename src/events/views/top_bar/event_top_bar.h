#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/effects/anim_info.h"
#include "util/event_subscriber.h"

namespace kelvario {

class Button;
class Clock;
class EventActivity;
class Image;
class ParticleEffect;
class ProgressAnimation;
class SingleAnimationCompletedEvent;
class Text;
struct StoryStateChangedEventArgs;

// The event world's bar at the top of the main screen: the rank, the time left, a track of the milestones and the
// next reward. Each star that an upgrade earns lands here and fills the reward bar; a full bar flies its reward into
// the safe box. Stars that come while one is shown wait their turn.
class EventTopBar final : public Component {
public:
    // The open event's progress right now; all zero when none is open.
    static EventAnimModel GetEventAnimModel();

    void Init();
    // Ends everything that Init started, and destroys the bar. It may come from inside one of the bar's own calls.
    void Close();

    void Bind(Fields& fields) override;

private:
    void OpenRewardView(bool isLeaderboard);
    void OnLeaderboardClicked();
    void BuildSegments();
    void SetUi();
    void SetRankText();
    void SetMilestoneBar(int reached);
    void SetReward(int reached, int rewardProgress);
    void SetCountdown(std::int64_t remain);
    void MovePointerTo(int segment);
    void MarkSegments(int reached);
    int MilestoneCount() const;
    int RequireOf(int milestone) const;

    void OnActivityEnd();
    void OnGetStar(const SingleAnimationCompletedEvent& event);
    void TryToPlay();
    void PlayStar();
    void OnGetReward(const SingleAnimationCompletedEvent& event);
    void OnStoryStateChanged(const StoryStateChangedEventArgs& event);

    Handle<Button> _btnLeaderBoard;
    Handle<Button> _btnMilestone;
    Handle<Button> _btnRewardHouse;
    Handle<Text> _txtRank;
    Handle<Text> _txtCountdown;
    Handle<Text> _txtReward;
    Handle<Text> _txtMilestone;
    Handle<Text> _txtRewardCount;
    Handle<SceneObject> _tsfPointer;
    Handle<SceneObject> _tsfMilestoneContainer;
    Handle<SceneObject> _tsfStar;
    Handle<SceneObject> _tsfSafeBox;
    Handle<SceneObject> _tsfContent;
    Handle<Image> _imgReward;
    Handle<ProgressAnimation> _paRewardProgress;
    Handle<Clock> _clock;
    Handle<ParticleEffect> _psStar;
    Handle<ParticleEffect> _psSafeBox;

    std::shared_ptr<EventActivity> _eventActivity;
    std::vector<Handle<Image>> _imgArrayMilestone;
    std::deque<EventAnimModel> _starAnimCache;
    EventAnimModel _curModel;
    bool _isPlayingAnim = false;
    bool _isClosed = false;
    double _shownProgress = 0;
    EventSubscriber m_Events;
    TweenSlot m_StarPulse;
    TweenSlot m_BarFill;
    TweenSlot m_RewardSeq;
    TweenSlot _sqStory;
};

}  // namespace kelvario
