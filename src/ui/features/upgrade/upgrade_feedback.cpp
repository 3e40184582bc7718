/*
 * Gathers the feedback for a bought level: its label, a flash of light, the analytics report and
 * the star for a new stage. The functions keep no state and don't call one another, so a caller
 * picks those that fit. AwardStar is the one that depends on the world the player is in.
 */
#include "ui/features/upgrade/upgrade_feedback.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"
#include "data/rows/map_rows.h"
#include "engine/render/image.h"
#include "engine/tween/tweens.h"
#include "game/effects/animation_extension.h"
#include "game/screen_links.h"
#include "services/analytics/behavior_tracker_util.h"
#include "util/safe_invoke.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"

namespace kelvario::UpgradeFeedback {

namespace {

constexpr float kFlashSeconds = 0.2f;

}  // namespace

std::string LevelText(int level) {
    return fmt::format("<size=30>Lv.</size>{}", level);
}

// Fades the light in and out again, 0.4 seconds in total, and hands the caller the running
// sequence.
Tween Flash(const Handle<Image>& light) {
    return Sequence(light)
        .Append(Tweens::Fade(light, 1, kFlashSeconds).SetEase(Ease::InOutSine))
        .Append(Tweens::Fade(light, 0, kFlashSeconds).SetEase(Ease::InOutSine));
}

void Track(const DRUpgradeItem& item, int level, bool isBigLevel, std::string_view source) {
    // The item is reported as its group and Id: group 2 and Id 15 become 2_15.
    BehaviorTrackerUtil::TrackUpgradeItemEvent(fmt::format("{}_{}", item.ElementGroup, item.Id), level, isBigLevel,
                                               source);
}

void AwardStar(const DRUpgradeItem& item, Vec2 worldPosition, std::any flightData, std::function<void()> onTakeOff) {
    GetStarAnimInfo flight{worldPosition, Screens().MapTra, std::move(flightData)};
    // In the event world the target and its data are swapped together. Without an event star to
    // aim at, the flight keeps the map button and the caller's flightData.
    if (Player().IsInEvent() && Screens().tsfStar) {
        flight.Target = Screens().tsfStar;
        flight.UserData = Screens().GetEventAnimModel();
    }
    AnimationExtension::PlayGetStarAnim(std::move(flight), [onTakeOff = std::move(onTakeOff)] {
        SoundExtension::PlaySound(EnumSound::StarStart);
        SafeInvoke(onTakeOff);
    });
    AnimationExtension::ShowDropDown(item.ElementName + " upgraded!");
}

}  // namespace kelvario::UpgradeFeedback
