/*
 * Builds sprite names from a chest type and, for all but the light points, the player's current
 * event map.
 */
#include "ui/features/chest/chest_pictures.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"

namespace kelvario::ChestPictures {
namespace {

// In an event on map 7, a closed chest of value 2 is "Box_Close_2_7"; outside events it is
// "Box_Close_2".
std::string WorldSuffix() {
    return Player().IsInEvent() ? fmt::format("_{}", Player().CurrentMapId()) : "";
}

}  // namespace

std::string Closed(EnumBox type) {
    return fmt::format("Box_Close_{}{}", static_cast<int>(type), WorldSuffix());
}

std::string Open(EnumBox type) {
    return fmt::format("Box_Open_{}{}", static_cast<int>(type), WorldSuffix());
}

// Named by the type's text, where Closed and Open use its number.
std::string Light(EnumBox type) {
    return fmt::format("Box_Light_{}{}", ToString(type), WorldSuffix());
}

std::string LightPoint(EnumBox type) {
    return fmt::format("Box_Point_{}", ToString(type));
}

}  // namespace kelvario::ChestPictures
