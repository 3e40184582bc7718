/*
 * Hands the click event on unchanged to the bound button, so both run the same handler.
 */
#include "ui/widgets/dismiss_area.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"

namespace kelvario {

KV_REGISTER_COMPONENT(DismissArea);

void DismissArea::Bind(Fields& fields) {
    fields("button", m_Button);
}

void DismissArea::OnPointerClick(const PointerEvent& event) {
    m_Button->OnPointerClick(event);
}

}  // namespace kelvario
