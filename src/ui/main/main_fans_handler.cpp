/*
 * Shows the fan count within the range in _progress, from one milestone to the next. SetData loads
 * the range and must come before SetUi, which draws the number and the bar and starts or stops the
 * pulse. Claiming the reward loads the next range and counts up into it; while that tween plays
 * SetUi does nothing, and its end calls SetUi to catch up.
 */
#include "ui/main/main_fans_handler.h"

#include "data/modules/data_unlock_fans_reward.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"
#include "ui/widgets/progress_animation.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.333f;
// The first pulses of a run are silent, so that the game does not start with a chime.
constexpr int kFirstSoundingPulse = 2;

}  // namespace

KV_REGISTER_COMPONENT(MainFansHandler);

void MainFansHandler::Bind(Fields& fields) {
    KV_FIELD(fields, clickBtn);
    KV_FIELD(fields, fansTxt);
    KV_FIELD(fields, progress);
}

void MainFansHandler::Listen(EventSubscriber& events) {
    events.Subscribe<UserFansChangedEventArgs>(this, [this] { SetUi(false); });
    events.Subscribe<UserClaimFansRewardEventArgs>(this, &MainFansHandler::CountIntoNextRange);
    events.Subscribe<MapChangedEventArgs>(this, [this] {
        // A running count would make SetUi return early and go on drawing the old map's figures.
        m_CountTween.Kill();
        SetData();
        SetUi(true);
    });
}

void MainFansHandler::OnStart() {
    clickBtn->onClick.Connect(this, &MainFansHandler::TryToShowRewardUI);
    SetData();
    SetUi(true);
}

void MainFansHandler::TryToShowRewardUI() {
    // During the count _progress is already the next range while the display lags behind, so
    // clicks are ignored.
    if (Player().CurrentFansCount() >= _progress.y && !m_CountTween.IsPlaying()) {
        UIExtension::OpenUIForm(EnumUIForm::FansRewardView, _curRewardTime);
    }
}

void MainFansHandler::SetData() {
    // _curRewardTime is passed in here and set nowhere else, so the range and its reward belong
    // together.
    _progress = DataOf<DataUnlockFansReward>().GetCurrentFansProgress(_curRewardTime);
}

void MainFansHandler::SetUi(bool forceReset) {
    if (m_CountTween.IsPlaying()) {
        return;
    }
    const double fans = Player().CurrentFansCount();
    const std::string fansText = Player().CurrentFansCountText();
    // While fans trickle in, the bar moves in step with the number.
    if (forceReset || Player().CurrentFansAdditionCache() >= 1 || fansTxt->GetText() != fansText) {
        ShowBar(fans);
    }
    // The label stops at the milestone: with a range of 100 to 250, 300 fans read as 250.
    fansTxt->SetText(fans >= _progress.y ? DoubleExtension::MinifyFormat(_progress.y) : fansText);

    if (fans >= Player().RealFanStage().y) {
        Player().SetFansAdditionCache();
        BehaviorTrackerUtil::TrackReachFansRewardEvent(Numbers::ToInt(Player().RealFanStage().x));
    }
    if (fans > _progress.y) {
        StartPulse();
    } else {
        StopPulse();
    }
}

void MainFansHandler::ShowBar(double fans) {
    progress->Set((fans - _progress.x) / (_progress.y - _progress.x), true, true);
}

void MainFansHandler::StartPulse() {
    // SetUi can come here on each change of fans, so a live pulse must be left running rather than
    // restarted.
    if (_uiTween.IsAlive()) {
        return;
    }
    _uiTween = Sequence(this)
                   .AppendCallback([this] { PlayTipSound(); })
                   .Append(Tweens::Scale(Object(), kPulseScale, kPulseSeconds))
                   .Append(Tweens::Scale(Object(), 1, kPulseSeconds))
                   .SetLoops(Tween::kForever);
}

void MainFansHandler::StopPulse() {
    if (_uiTween.IsAlive()) {
        _uiTween.Kill();
        Object().SetLocalScale(1);
        // Past the silent pulses, so a later milestone chimes from its first pulse.
        _soundTipIndex = kFirstSoundingPulse;
    }
}

void MainFansHandler::PlayTipSound() {
    // Indexes 0 and 1 are silent, then 2, 4 and 6 sound: every other pulse, about 1.33 s apart.
    // The index rises even when no sound plays.
    if (_soundTipIndex >= kFirstSoundingPulse && _soundTipIndex % 2 == 0 && Player().IsCalculatingIncome()) {
        SoundExtension::PlaySound(EnumSound::FansRewardTip);
    }
    ++_soundTipIndex;
}

void MainFansHandler::CountIntoNextRange() {
    SetData();
    StopPulse();
    // In a range of 250 to 650 with 350 fans, the count runs from 250 to 350 in 0.25 s.
    const double target = std::min(Player().CurrentFansCount(), _progress.y);
    // A whole range takes one second.
    const float seconds = Clamp01(static_cast<float>((target - _progress.x) / (_progress.y - _progress.x)));
    const auto show = [this](double fans) {
        fansTxt->SetText(DoubleExtension::MinifyFormat(fans));
        ShowBar(fans);
    };
    m_CountTween = Tweens::Value(this, _progress.x, target, seconds, show).SetEase(Ease::InOutSine).OnComplete([this] {
        SetUi(true);
    });
}

}  // namespace kelvario
