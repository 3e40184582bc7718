/*
 * Passes a click on to onClick, provided the button is interactable at that moment.
 */
#include "engine/ui/button.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        onClick.Emit();
    }
}

}  // namespace kelvario
