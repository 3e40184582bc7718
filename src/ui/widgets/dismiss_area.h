#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kelvario {

class Button;

// The screen around a sheet: a tap on it does what the sheet's close button does.
class DismissArea final : public Component, public PressHandler {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<Button> m_Button;
};

}  // namespace kelvario
