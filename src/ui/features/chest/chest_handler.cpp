/*
 * Keeps the chest button in step with the player's chests. Refresh reads the next chest afresh
 * each time, so it can run in any order and as often as needed; a start, a change in the count and
 * a change of map all lead to it.
 */
#include "ui/features/chest/chest_handler.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/game_events.h"
#include "ui/main/world_art.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {

KV_REGISTER_COMPONENT(ChestHandler);

void ChestHandler::Bind(Fields& fields) {
    KV_FIELD(fields, btnChest);
    KV_FIELD(fields, txtCount);
}

void ChestHandler::OnStart() {
    btnChest->onClick.Connect(this, [] { UIExtension::OpenUIForm(EnumUIForm::OpenChestView); });
    m_Events.Subscribe<BoxCountChangeEventArgs>(this, &ChestHandler::Refresh);
    m_Events.Subscribe<MapChangedEventArgs>(this, &ChestHandler::Refresh);
    // The events report later changes, so the first state has to be drawn here.
    Refresh();
}

void ChestHandler::Refresh() {
    const ChestPtr next = Player().GetNextBox();
    // A null chest and one of type None both count as no chest; returning early below keeps the
    // null from being read.
    const bool hasChest = next && next->enumBox != EnumBox::None;
    Object().SetActive(hasChest);
    if (!hasChest) {
        return;
    }
    const std::string picture = fmt::format("Chest_{}_Small_{}", static_cast<int>(next->enumBox), WorldArt::Key());
    SpriteLoader::SetSprite(btnChest->TargetImage(), "MainView", picture, true);
    txtCount->SetText(std::to_string(Player().GetBoxCount()));
}

}  // namespace kelvario
