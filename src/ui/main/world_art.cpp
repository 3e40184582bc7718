/*
 * Builds sprite names from the current map and world, so callers give only a base name or a type.
 */
#include "ui/main/world_art.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "util/loading/sprite_loader.h"

namespace kelvario::WorldArt {

std::string Key() {
    return Player().IsInEvent() ? std::to_string(Player().CurrentMapId()) : "Normal";
}

void SetSpriteOfMap(const Handle<Image>& image, std::string_view atlas, const std::string& name, bool setNative) {
    const std::string ofMap = fmt::format("{}_{}", name, Player().CurrentMapId());
    SpriteLoader::SetSprite(image, atlas, SpriteLoader::HasAsset(atlas, ofMap) ? ofMap : name, setNative);
}

// An open type 2 asks for "MainView_Type_2_Clicked", and on map 3 "MainView_Type_2_Clicked_3" is
// tried first.
void SetTypeIcon(const Handle<Image>& image, int typeId, bool isOpen) {
    const std::string name = fmt::format("MainView_Type_{}_{}", typeId, isOpen ? "Clicked" : "Normal");
    SetSpriteOfMap(image, Constant::Atlas::MainView, name, true);
}

}  // namespace kelvario::WorldArt
