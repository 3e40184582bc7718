/*
 * Shows or hides its object by the level of one upgrade item, checking at creation and again
 * whenever a form closes or the skin refreshes. The subscriptions last until OnDestroy.
 */
#include "events/views/map/event_bird_handler.h"

#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/ui_events.h"
#include "game/game_events.h"

namespace kelvario {

KV_REGISTER_COMPONENT(EventBirdHandler);

void EventBirdHandler::Bind(Fields& fields) {
    KV_FIELD(fields, upgradeItemId);
}

void EventBirdHandler::OnCreate() {
    m_Events.Subscribe<CloseUIFormCompleteEventArgs>(this, &EventBirdHandler::OnWorldMayHaveChanged);
    m_Events.Subscribe<RefreshSkinEventArgs>(this, &EventBirdHandler::OnWorldMayHaveChanged);
    Refresh();
}

void EventBirdHandler::OnWorldMayHaveChanged() {
    // On the way back to the career the item ids mean another map's items.
    if (Player().IsInEvent()) {
        Refresh();
    }
}

void EventBirdHandler::Refresh() {
    const RowPtr<DRUpgradeInfoMap> info = Player().GetUpgradeInfoById(upgradeItemId);
    // Level 0 or an unknown item keeps the decoration; level 1 hides it.
    Object().SetActive(!info || info->Level <= 0);
}

}  // namespace kelvario
