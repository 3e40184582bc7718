#pragma once

#include "engine/ui/control.h"

namespace kelvario {

// A control that reports being tapped.
class Button : public Control {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace kelvario
