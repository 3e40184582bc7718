/*
 * Registers both components and ties their settings to template attributes, so that a template can
 * set what the setters set in code.
 */
#include "engine/render/canvas.h"

#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Canvas);
KV_REGISTER_COMPONENT(CanvasGroup);

void Canvas::Bind(Fields& fields) {
    fields("order", m_SortingOrder);
    fields("override", m_OverrideSorting);
}

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = Clamp01(alpha);
}

void CanvasGroup::Bind(Fields& fields) {
    fields("alpha", m_Alpha);
    fields("blocks-raycasts", m_BlocksRaycasts);
    fields("interactable", m_Interactable);
}

}  // namespace kelvario
