/*
 * Plays the intro film and then hands over to the main screen. Update reveals the picture once
 * playback runs and watches for the end; FadeOut darkens the screen, and Finish records the
 * viewing and starts the main view.
 */
#include "ui/features/intro/first_enter_video.h"

#include "data/player/user_game_data_component.h"
#include "engine/animation/video_player.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/keyboard.h"
#include "framework/base/base_component.h"
#include "game/startup/procedures.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/sdk/game_sdk_init_component.h"

namespace kelvario {
namespace {

constexpr double kFilmSeconds = 21;
constexpr float kFadeSeconds = 0.5f;
constexpr Color kClearBlack{0, 0, 0, 0};

}  // namespace

KV_REGISTER_COMPONENT(FirstEnterVideo);

void FirstEnterVideo::Bind(Fields& fields) {
    KV_FIELD(fields, bgObj);
    KV_FIELD(fields, videoPlayer);
    KV_FIELD(fields, rawImage);
    KV_FIELD(fields, mask);
}

void FirstEnterVideo::OnStart() {
    mask->SetColor(kClearBlack);
    // The picture stays invisible until Update sees the player running, so no empty frame shows
    // before the film.
    rawImage->SetAlpha(0);
    videoPlayer->Play();
    Keyboard::OnSpareKey().Connect(this, [this](Keyboard::Key key) {
        // Escape skips the film only in editor resource mode.
        if (key == Keyboard::Key::Escape && GameComponentCenter::Base->EditorResourceMode()) {
            FadeOut();
        }
    });
}

void FirstEnterVideo::Update() {
    if (videoPlayer->IsPlaying() && !bgObj->IsActiveSelf()) {
        bgObj->SetActive(true);
        rawImage->SetAlpha(1);
    }
    // A film that is too short, or did not start, must not keep the player out.
    if (videoPlayer->PlaybackTime() >= kFilmSeconds || !videoPlayer->IsPlaying()) {
        FadeOut();
    }
}

void FirstEnterVideo::FadeOut() {
    // Update asks for the fade again on each frame after the film's end. Only the first request
    // may start the tween, or Finish would run more than once.
    if (!std::exchange(_hide, true)) {
        Tweens::Fade(mask, 1, kFadeSeconds).SetEase(Ease::Linear).OnComplete([this] { Finish(); });
    }
}

void FirstEnterVideo::Finish() {
    BehaviorTrackerUtil::TrackCompleteStoryVideoEvent();
    Player().SetIsWatchedFirstVideo(true);
    // The calls after this use no member of the component, so they do not depend on the destroyed
    // object.
    Object().Destroy();
    ProcedureMain::OnShowMainView();
    GameComponentCenter::GameSdk->HideLoading();
}

}  // namespace kelvario
