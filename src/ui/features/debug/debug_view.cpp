/*
 * Wires the close button of a form in OnInit, after the base form has been set up, so that a tap
 * closes it.
 */
#include "ui/features/debug/debug_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"

namespace kelvario {

KV_REGISTER_COMPONENT(DebugView);

void DebugView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, closeBtn);
}

void DebugView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, [this] { Close(); });
}

}  // namespace kelvario
