/*
 * Turns a box type given by name in the scene data into an EnumBox, then builds sprite names from
 * that type and the player's current map. Bind has to settle the type before OnEnable runs, since
 * all four names contain it.
 */
#include "events/views/entry/event_box_handler.h"

#include <fmt/core.h>

#include <optional>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {

KV_REGISTER_COMPONENT(EventBoxHandler);

namespace {

// The light is drawn once, for the first event map.
constexpr int kSharedLightMap = 10001;

// Reverses ToString by trying the four listed types in turn, so a new box type must be added to
// the list before data can name it.
std::optional<EnumBox> BoxNamed(const std::string& name) {
    for (const EnumBox type : {EnumBox::None, EnumBox::SmallBox, EnumBox::BigBox, EnumBox::DailyBox}) {
        if (ToString(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace

void EventBoxHandler::Bind(Fields& fields) {
    KV_FIELD(fields, _imgBoxUp);
    KV_FIELD(fields, _imgBoxDown);
    KV_FIELD(fields, _imgBoxMask);
    KV_FIELD(fields, _imgLight);
    // Starts from the current type's name, so a field that leaves the string untouched maps back
    // to the same type.
    std::string type(ToString(_type));
    fields("_type", type);
    const std::optional<EnumBox> named = BoxNamed(type);
    if (!named) {
        fields.Element().FailOn("_type");
    }
    _type = *named;
}

// On map 10002 the lid's name ends in Up_10002, but the light's still ends in Light_10001.
void EventBoxHandler::OnEnable() {
    const std::string_view kind = ToString(_type);
    const int mapId = Player().CurrentMapId();
    SpriteLoader::SetSprite(_imgBoxUp, Constant::Atlas::Event, fmt::format("Event_{}Up_{}", kind, mapId));
    SpriteLoader::SetSprite(_imgBoxDown, Constant::Atlas::Event, fmt::format("Event_{}Down_{}", kind, mapId));
    SpriteLoader::SetSprite(_imgBoxMask, Constant::Atlas::Event, fmt::format("Event_{}Mask_{}", kind, mapId));
    SpriteLoader::SetSprite(_imgLight, Constant::Atlas::Event, fmt::format("Event_{}Light_{}", kind, kSharedLightMap));
}

}  // namespace kelvario
