#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace kelvario {

class Image;

// Picks the pictures that differ from map to map or from world to world.
namespace WorldArt {

// "Normal", or in the event world the id of its map.
std::string Key();
// Takes "<name>_<map id>" if the atlas has it, and plain `name` otherwise.
void SetSpriteOfMap(const Handle<Image>& image, std::string_view atlas, const std::string& name, bool setNative);
// The icon of an upgrade type.
void SetTypeIcon(const Handle<Image>& image, int typeId, bool isOpen);

}  // namespace WorldArt

}  // namespace kelvario
