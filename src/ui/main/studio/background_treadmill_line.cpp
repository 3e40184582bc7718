/*
 * Switches an animator between "Move" and "Idle" by the stage of one item. Events are heard only
 * while the component is enabled, so OnEnable reads the player's progress afresh to catch up on
 * whatever changed in the meantime.
 */
#include "ui/main/studio/background_treadmill_line.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "game/game_events.h"
#include "ui/main/studio/upgrade_look.h"

namespace kelvario {

KV_REGISTER_COMPONENT(BackgroundTreadmillLine);

void BackgroundTreadmillLine::Bind(Fields& fields) {
    KV_FIELD(fields, _upgradeItemId);
    KV_FIELD(fields, _animator);
}

void BackgroundTreadmillLine::OnEnable() {
    const UpgradeLook::Progress progress = UpgradeLook::ProgressOf(_upgradeItemId);
    SetRunning(progress.IsOwned() && progress.bigLevel == 1);
    m_Events.Subscribe(this, &BackgroundTreadmillLine::OnNewSkin);
}

void BackgroundTreadmillLine::OnNewSkin(const NewSkinEventArgs& event) {
    if (event.UpgradeItemId == _upgradeItemId) {
        // Leaving stage 1 stops the movement: an event for stage 2 plays "Idle".
        SetRunning(event.BigLevel == 1);
    }
}

void BackgroundTreadmillLine::SetRunning(bool isRunning) {
    _animator->Play(isRunning ? "Move" : "Idle");
}

}  // namespace kelvario
