/*
 * Starts a due story once the screen is calm and ends it when the story screen reports back.
 * Update polls and calls EnterStoryMode, which opens the story form with a handle to this
 * component; that form calls LeaveStoryMode after closing itself. Screens().IsStoryOngoing stays
 * set between the two calls and keeps Update from starting a second story.
 */
#include "ui/features/story/story_handler.h"

#include "data/modules/data_story.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/animation/animation_component.h"
#include "framework/event/event_component.h"
#include "framework/ui/ui_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/map/map_changed_view.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

constexpr float kTopRise = 700;
constexpr float kSideSlide = 600;
// With two integers this division would give 0 and the bars would jump instead of sliding.
constexpr float kSlideSeconds = 1 / 3.0f;

}  // namespace

KV_REGISTER_COMPONENT(StoryHandler);

void StoryHandler::Bind(Fields& fields) {
    KV_FIELD(fields, _tsfTopUI);
    KV_FIELD(fields, _tsfBottomUI);
    KV_FIELD(fields, _tsfLeftUI);
    KV_FIELD(fields, _tsfRightUI);
}

void StoryHandler::OnDestroy() {
    // The flag lives outside this component. Left set by a handler destroyed in mid-story, it
    // would keep Update of the next one from starting anything.
    Screens().IsStoryOngoing = false;
}

// A story waits for the intro, the loaded save, the end of a map change and the welcome-back page.
bool StoryHandler::IsCalm() {
    return Player().IsWatchedFirstVideo() && Player().IsLoadAllData() && !MapChangedView::IsMask() &&
           !GameComponentCenter::UI->IsLoadingAnyUIForm() && !UIExtension::HasUIForm(EnumUIForm::OfflineView);
}

void StoryHandler::Update() {
    if (IsCalm() && !Screens().IsStoryOngoing && DataOf<DataStory>().CanShowStory()) {
        EnterStoryMode();
    }
}

void StoryHandler::EnterStoryMode() {
    Screens().IsStoryOngoing = true;
    GameComponentCenter::Anim->HideAllAnimation();
    UIExtension::OpenUIForm(EnumUIForm::StoryView, Handle<StoryHandler>(this), true, true);
    SlideBarsOut();
    BehaviorTrackerUtil::TrackStartStory(Player().CurStoryId());
}

void StoryHandler::SlideBarsOut() {
    // The offsets below are relative: a top bar resting at y 500 ends at 1200. Building the
    // sequence again with the bars already out would add the offsets a second time, so a living
    // one is replayed from its start.
    if (_sequence.IsAlive()) {
        _sequence.Restart();
        return;
    }
    const auto slide = [](Tween tween) { return tween.SetRelative().SetEase(Ease::InBack); };
    _sequence = Sequence(this)
                    .Append(slide(Tweens::LocalMoveY(_tsfTopUI, kTopRise, kSlideSeconds)))
                    .Join(slide(Tweens::LocalMoveY(_tsfBottomUI, -kSideSlide, kSlideSeconds)))
                    .Join(slide(Tweens::LocalMoveX(_tsfLeftUI, -kSideSlide, kSlideSeconds)))
                    .Join(slide(Tweens::LocalMoveX(_tsfRightUI, kSideSlide, kSlideSeconds)))
                    .SetReusable();
}

void StoryHandler::LeaveStoryMode() {
    // Read before StoryPlayFinish, so that the tracking below names the same story even if
    // finishing it changes the current id.
    const int storyId = Player().CurStoryId();
    Player().StoryPlayFinish(storyId);
    GameComponentCenter::Anim->ShowAllAnimation();
    Screens().IsStoryOngoing = false;
    _sequence.PlayBackwards();
    GameComponentCenter::Event->Fire(this, StoryStateChangedEventArgs::Create(true));
    BehaviorTrackerUtil::TrackEndStory(storyId);
}

}  // namespace kelvario
