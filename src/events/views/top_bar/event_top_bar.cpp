/*
 * Keeps an event's bar in step with the stars and rewards that fly to it. Init connects the bar to
 * the open event and draws its present state. After that, each landed star brings a snapshot of
 * the progress, which OnGetStar queues and TryToPlay hands to PlayStar one at a time. If the star
 * completes a milestone, PlayStar sends off the reward, and its landing calls OnGetReward, which
 * finishes the step. _isPlayingAnim keeps the queue waiting from the moment a snapshot is taken
 * until its last animation ends.
 */
#include "events/views/top_bar/event_top_bar.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"
#include "framework/animation/animation_events.h"
#include "game/effects/animation_extension.h"
#include "game/effects/flight_animations.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "ui/ui_extension.h"
#include "ui/widgets/clock.h"
#include "ui/widgets/progress_animation.h"
#include "util/loading/sprite_loader.h"
#include "util/time/count_down_timer.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr float kStarPulseScale = 1.2f;
constexpr float kStarPulseSeconds = 1.0f / 12;
constexpr float kBarFillSeconds = 1.0f / 12;
constexpr float kFrame = 1.0f / 60;
constexpr float kSafeBoxScale = 1.3f;
constexpr float kRewardIconScale = 1.2f;
constexpr float kStorySlide = 700;
constexpr float kStorySlideSeconds = 1.0f / 3;
constexpr int kTipFontSize = 54;

constexpr char kSegment[] = "Event_TotalProgress";
constexpr char kSegmentPaid[] = "Event_TotalProgress_Bar";
constexpr char kSegmentCurrent[] = "Event_TotalProgress_Cur";

std::string RewardSpriteOf(int rewardId) {
    return fmt::format("Event_Reward_{}", rewardId);
}

std::string RankText(int rank) {
    return rank <= 0 ? "-" : fmt::format("#{}", rank);
}

}  // namespace

KV_REGISTER_COMPONENT(EventTopBar);

void EventTopBar::Bind(Fields& fields) {
    KV_FIELD(fields, _btnLeaderBoard);
    KV_FIELD(fields, _btnMilestone);
    KV_FIELD(fields, _btnRewardHouse);
    KV_FIELD(fields, _txtRank);
    KV_FIELD(fields, _txtCountdown);
    KV_FIELD(fields, _txtReward);
    KV_FIELD(fields, _txtMilestone);
    KV_FIELD(fields, _txtRewardCount);
    KV_FIELD(fields, _tsfPointer);
    KV_FIELD(fields, _tsfMilestoneContainer);
    KV_FIELD(fields, _tsfStar);
    KV_FIELD(fields, _tsfSafeBox);
    KV_FIELD(fields, _tsfContent);
    KV_FIELD(fields, _imgReward);
    KV_FIELD(fields, _paRewardProgress);
    KV_FIELD(fields, _clock);
    KV_FIELD(fields, _psStar);
    KV_FIELD(fields, _psSafeBox);
}

// Returns the two numbers by value, so progress made later does not alter a snapshot already
// handed out. With no open event the model has its default values.
EventAnimModel EventTopBar::GetEventAnimModel() {
    const auto event = ActivityController::Instance().OpenedEvent();
    return event ? EventAnimModel{event->GetMilestoneProgress(), event->GetRewardProgress()} : EventAnimModel{};
}

void EventTopBar::Init() {
    _eventActivity = ActivityController::Instance().OpenedEvent();
    if (!_eventActivity) {
        Log::Warning("cannot find event activity!");
        // Without an event the bar removes itself before anything is connected, so the handlers
        // below can rely on _eventActivity.
        Object().Destroy();
        return;
    }
    _eventActivity->Participate();

    _btnMilestone->onClick.Connect(this, [this] { OpenRewardView(false); });
    _btnRewardHouse->onClick.Connect(this, [this] { OpenRewardView(false); });
    _btnLeaderBoard->onClick.Connect(this, &EventTopBar::OnLeaderboardClicked);

    using AnimationExtension::GetAnimationEventId;
    // Subscribed by type of animation: a landed star leads to OnGetStar, a landed reward to
    // OnGetReward.
    m_Events.Subscribe(GetAnimationEventId<GetStarAnimation>(), {this, &EventTopBar::OnGetStar});
    m_Events.Subscribe(GetAnimationEventId<EventRewardFlyAnimation>(), {this, &EventTopBar::OnGetReward});
    m_Events.Subscribe(this, &EventTopBar::OnStoryStateChanged);
    if (const auto& countDown = _eventActivity->CountDown()) {
        countDown->OnCountdown.Connect(this, &EventTopBar::SetCountdown);
        countDown->OnCountdownEnd.Connect(this, &EventTopBar::OnActivityEnd);
    }
    _eventActivity->OnChangeRank.Connect(this, &EventTopBar::SetRankText);

    Screens().tsfStar = _tsfStar;
    Screens().GetEventAnimModel.Bind(this, &EventTopBar::GetEventAnimModel);
    // The segments have to exist before SetUi, which colours them and places the pointer over one.
    BuildSegments();
    SetUi();
    if (!_eventActivity->HasEnded()) {
        _clock->Play();
    }
}

void EventTopBar::Close() {
    // The exchange sets the flag and returns its old value, so a second call leaves before
    // disconnecting or destroying anything again.
    if (std::exchange(_isClosed, true)) {
        return;
    }
    m_Events.UnSubscribeAll();
    if (_eventActivity) {
        // The event is shared and can outlive the bar. Its signals were connected in the bar's
        // name, so they are removed under that same owner before the object is destroyed.
        const Owner self(this);
        if (const auto& countDown = _eventActivity->CountDown()) {
            countDown->OnCountdown.Disconnect(self);
            countDown->OnCountdownEnd.Disconnect(self);
        }
        _eventActivity->OnChangeRank.Disconnect(self);
    }
    Object().Destroy();
}

void EventTopBar::OpenRewardView(bool isLeaderboard) {
    UIExtension::OpenUIForm(EnumUIForm::EventRewardView, EventRewardViewModel{_eventActivity, isLeaderboard});
}

void EventTopBar::OnLeaderboardClicked() {
    if (_eventActivity->IsUnlockRank()) {
        OpenRewardView(true);
    } else {
        AnimationExtension::ShowTip(_eventActivity->GetUnlockLeaderboardText(), {}, kTipFontSize, EffectLayer::kTips);
    }
}

// Adds one segment per milestone to whatever the list already holds, so it is meant to run once
// for each bar; a second run would double the segments.
void EventTopBar::BuildSegments() {
    for (int index = 0; index < MilestoneCount(); ++index) {
        SceneObject& segment = SceneObject::Create(fmt::format("Segment{}", index + 1), _tsfMilestoneContainer.Get());
        segment.SetLocalScale(1);
        const Handle<Image> image(&segment.AddComponent<Image>());
        SpriteLoader::SetSprite(image, Constant::Atlas::Event, kSegment, true);
        _imgArrayMilestone.push_back(image);
    }
}

int EventTopBar::MilestoneCount() const {
    return static_cast<int>(_eventActivity->MilestoneReward().size());
}

// `milestone` counts from 0. An index outside the list gives 0, which the callers that compute a
// fill level treat as a full bar.
int EventTopBar::RequireOf(int milestone) const {
    const auto& milestones = _eventActivity->MilestoneReward();
    return milestone >= 0 && milestone < std::ssize(milestones) ? milestones[milestone].require : 0;
}

void EventTopBar::SetUi() {
    SetRankText();
    const int reached = _eventActivity->GetMilestoneProgress();
    SetMilestoneBar(reached);
    SetReward(reached, _eventActivity->GetRewardProgress());
    SetCountdown(_eventActivity->RemainTime());
}

void EventTopBar::SetRankText() {
    _txtRank->SetText(_eventActivity->IsUnlockRank() ? RankText(_eventActivity->Rank()) : "Locked");
}

void EventTopBar::SetMilestoneBar(int reached) {
    const int count = MilestoneCount();
    _txtMilestone->SetText(fmt::format("{}/{}", reached, count));
    _txtRewardCount->SetText(fmt::format("x{}", reached));
    MarkSegments(reached);
    if (count > 0) {
        // New segments get their places from the layout, so it is rebuilt before the pointer reads
        // a segment's position. Once the last milestone is reached, the pointer rests on the last
        // segment.
        Layout::RebuildNow(*_tsfMilestoneContainer);
        MovePointerTo(std::min(reached, count - 1));
    }
}

// With 2 reached, segments 0 and 1 get the paid picture and segment 2 the current one; later ones
// keep the picture they have. When all are reached, none is current.
void EventTopBar::MarkSegments(int reached) {
    for (int index = 0; index <= reached && index < std::ssize(_imgArrayMilestone); ++index) {
        SpriteLoader::SetSprite(_imgArrayMilestone[index], Constant::Atlas::Event,
                                index == reached ? kSegmentCurrent : kSegmentPaid, true);
    }
}

void EventTopBar::MovePointerTo(int segment) {
    if (segment >= 0 && segment < std::ssize(_imgArrayMilestone)) {
        const float x = _imgArrayMilestone[segment]->Object().WorldPosition().x;
        // Only x follows the segment; the pointer keeps its own height.
        _tsfPointer->SetWorldPosition({x, _tsfPointer->WorldPosition().y});
    }
}

void EventTopBar::SetReward(int reached, int rewardProgress) {
    const int count = MilestoneCount();
    // Leaves early because the code below would otherwise index an empty list with -1.
    if (count == 0) {
        _txtReward->SetText("Complete");
        _paRewardProgress->Set(1.0, false, true);
        return;
    }
    const int shown = std::min(reached, count - 1);
    const int require = RequireOf(shown);
    _txtReward->SetText(reached == count ? "Complete" : fmt::format("{}/{}", rewardProgress, require));
    SpriteLoader::SetSprite(_imgReward, Constant::Atlas::Event,
                            RewardSpriteOf(_eventActivity->MilestoneReward()[shown].id));
    // The value is remembered because PlayStar starts its next fill from it. Progress 4 of 10
    // gives 0.4, and a requirement of zero gives a full bar.
    _shownProgress = require > 0 ? std::min(1.0, static_cast<double>(rewardProgress) / require) : 1.0;
    _paRewardProgress->Set(_shownProgress, false, true);
}

void EventTopBar::SetCountdown(std::int64_t remain) {
    _txtCountdown->SetText(TimeUtils::GetEventCountdownFormat(remain));
}

void EventTopBar::OnActivityEnd() {
    if (_clock) {
        _clock->Stop();
    }
}

void EventTopBar::OnGetStar(const SingleAnimationCompletedEvent& event) {
    const auto* model = std::any_cast<EventAnimModel>(&event.UserData);
    if (!Player().IsInEvent() || !model) {
        Log::Warning("get star without event info!");
        return;
    }
    _psStar->Play();
    m_StarPulse = Sequence(this)
                      .Append(Tweens::Scale(_tsfStar, kStarPulseScale, kStarPulseSeconds).SetEase(Ease::InOutSine))
                      .Append(Tweens::Scale(_tsfStar, 1, kStarPulseSeconds).SetEase(Ease::InOutSine));
    // A star with this marker still gets its burst and pulse, but there is no milestone left to
    // fill, so nothing is queued.
    if (model->rewardProgress == EventActivity::kBeyondAllMilestones) {
        return;
    }
    // Stars can land faster than the bar animates; the queue plays them in the order in which they
    // landed.
    _starAnimCache.push_back(*model);
    TryToPlay();
}

void EventTopBar::TryToPlay() {
    if (_isPlayingAnim) {
        return;
    }
    if (!_starAnimCache.empty()) {
        _isPlayingAnim = true;
        _curModel = _starAnimCache.front();
        _starAnimCache.pop_front();
        PlayStar();
    } else if (_eventActivity->GetMilestoneProgress() >= MilestoneCount()) {
        SetUi();
    }
}

void EventTopBar::PlayStar() {
    const int count = MilestoneCount();
    const int reached = _curModel.milestoneProgress;
    const int progress = _curModel.rewardProgress;
    // Zero progress stands for a star that has just completed a milestone, which `reached` already
    // includes, so the bar to fill belongs to the one before. Reached 3 with progress 0 fills
    // milestone index 2 up to its requirement; reached 3 with progress 4 of 10 fills index 3 to
    // 0.4.
    const int shown = progress != 0 ? std::min(reached, count - 1) : reached - 1;
    const int require = RequireOf(shown);
    const int target = progress != 0 ? progress : require;
    const double to = require > 0 ? static_cast<double>(target) / require : 1.0;
    m_BarFill =
        Tweens::Value(this, _shownProgress, to, kBarFillSeconds,
                      [this](double value) {
                          // Stored at each step, so the next fill starts from where the bar really
                          // stands.
                          _shownProgress = value;
                          _paRewardProgress->Set(value, false, true);
                      })
            .SetEase(Ease::Linear)
            .OnComplete([this, target, require, reached, count] {
                _txtReward->SetText(fmt::format("{}/{}", target, require));
                // A star that does not complete the milestone ends here and frees the queue.
                // Otherwise _isPlayingAnim stays set through the reward's flight, and OnGetReward
                // clears it.
                if (target != require) {
                    _isPlayingAnim = false;
                    TryToPlay();
                    return;
                }
                const int next = std::min(reached, count - 1);
                AnimationExtension::PlayEventRewardFlyAnim(
                    _imgReward->Object().WorldPosition(), _tsfSafeBox->WorldPosition(), _imgReward->GetSprite(),
                    [bar = Handle<EventTopBar>(this), next] {
                        // The flight may outlast the bar, hence the handle. The icon is shrunk to
                        // nothing while it changes to the next reward, and OnGetReward grows it
                        // back.
                        if (bar) {
                            bar->_imgReward->Object().SetLocalScale(0);
                            SpriteLoader::SetSprite(bar->_imgReward, Constant::Atlas::Event,
                                                    RewardSpriteOf(bar->_eventActivity->MilestoneReward()[next].id));
                        }
                    },
                    EffectLayer::kMainView);
            });
}

void EventTopBar::OnGetReward(const SingleAnimationCompletedEvent& /*event*/) {
    const int count = MilestoneCount();
    // Still the snapshot that PlayStar worked on, since the queue hands out no other until this
    // sequence is over.
    const int reached = _curModel.milestoneProgress;
    SceneObject& countText = _txtRewardCount->Object();
    SceneObject& icon = _imgReward->Object();
    _psSafeBox->Play();
    Sequence sequence(this);
    // Times are in sixtieths of a second: box and count grow until 7, the new count is written at
    // that peak, both are back to size at 14, and the milestone text changes at 16. Only then does
    // the icon of the next reward appear.
    sequence.Insert(0, Tweens::Scale(_tsfSafeBox, kSafeBoxScale, 7 * kFrame).SetEase(Ease::InOutSine))
        .Insert(0, Tweens::Scale(countText, kSafeBoxScale, 7 * kFrame).SetEase(Ease::InOutSine))
        .AppendCallback([this, reached] { _txtRewardCount->SetText(fmt::format("x{}", reached)); })
        .Append(Tweens::Scale(_tsfSafeBox, 1, 7 * kFrame).SetEase(Ease::InOutSine))
        .Insert(7 * kFrame, Tweens::Scale(countText, 1, 7 * kFrame).SetEase(Ease::InOutSine))
        .InsertCallback(16 * kFrame,
                        [this, reached, count] { _txtMilestone->SetText(fmt::format("{}/{}", reached, count)); })
        .Append(Tweens::Scale(icon, kRewardIconScale, 13 * kFrame))
        .Append(Tweens::Scale(icon, 1, 10 * kFrame))
        .AppendInterval(5 * kFrame)
        .AppendCallback([this, reached, count] {
            // The stored value is cleared along with the visible bar; otherwise the next star
            // would fill from the old level instead of from zero.
            _shownProgress = 0;
            _paRewardProgress->Set(0.0, false, true);
            _txtReward->SetText(fmt::format("0/{}", RequireOf(std::min(reached, count - 1))));
        });
    // After the last milestone there is no segment to move to, so the pointer stays. Otherwise the
    // segments change their pictures only once the pointer has arrived.
    if (reached < count && reached < std::ssize(_imgArrayMilestone)) {
        const float x = _imgArrayMilestone[reached]->Object().WorldPosition().x;
        sequence.AppendInterval(5 * kFrame)
            .Append(Tweens::MoveX(_tsfPointer, x, 13 * kFrame).SetEase(Ease::InOutSine))
            .AppendCallback([this, reached] { MarkSegments(reached); });
    }
    // The end of the whole sequence frees the queue, so a star that landed meanwhile gets its turn
    // now.
    m_RewardSeq = sequence.OnComplete([this] {
        _isPlayingAnim = false;
        TryToPlay();
    });
}

void EventTopBar::OnStoryStateChanged(const StoryStateChangedEventArgs& event) {
    // The slide is built at the first story event and then reused. It starts out paused, because
    // the event decides the direction: a story's start moves the content by 700 along y, its end
    // runs the same slide backwards.
    if (!_sqStory.IsAlive()) {
        _sqStory = Sequence(this)
                       .Append(Tweens::LocalMoveY(_tsfContent, kStorySlide, kStorySlideSeconds)
                                   .SetRelative()
                                   .SetEase(Ease::InBack))
                       .SetReusable();
        _sqStory.Pause();
    }
    if (event.isEnd) {
        _sqStory.PlayBackwards();
    } else {
        _sqStory.Restart();
    }
}

}  // namespace kelvario
