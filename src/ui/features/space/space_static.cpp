/*
 * Draws a room piece as one sprite named by category and level, and exempts the walls from moving
 * the room.
 */
#include "ui/features/space/space_static.h"

#include <fmt/core.h>

#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {

KV_REGISTER_COMPONENT(SpaceStatic);

void SpaceStatic::Bind(Fields& fields) {
    SpaceItem::Bind(fields);
    KV_FIELD(fields, _imgSpace);
}

float SpaceStatic::OffsetY() const {
    return _id == kWallCategory ? 0 : SpaceItem::OffsetY();
}

void SpaceStatic::DrawLevel(int level) {
    // The overlay in SpaceItem::SetUI loads the same name, so both show the same picture.
    SpriteLoader::SetSprite(_imgSpace, kFolder, fmt::format("Space_{0}_{1}", _id, level), true);
}

const SceneObject* SpaceStatic::Drawn() const {
    return _imgSpace ? &_imgSpace->Object() : nullptr;
}

}  // namespace kelvario
