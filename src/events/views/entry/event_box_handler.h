#pragma once

#include "data/data_enums.h"
#include "engine/scene/component.h"

namespace kelvario {

class Image;

// Dresses a chest of the event world in the art of the event's map: its lid, its body and the glow over its front
// each come from the map, the light behind it is shared by every event. It takes the map's art whenever it shows.
class EventBoxHandler final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    Handle<Image> _imgBoxUp;
    Handle<Image> _imgBoxDown;
    Handle<Image> _imgBoxMask;
    Handle<Image> _imgLight;
    EnumBox _type = EnumBox::None;
};

}  // namespace kelvario
