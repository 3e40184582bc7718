/*
 * Registers the two masks and binds the one setting of StencilMask.
 */
#include "engine/render/mask.h"

#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(RectMask);
KV_REGISTER_COMPONENT(StencilMask);

void StencilMask::Bind(Fields& fields) {
    fields("show", m_ShowMaskGraphic);
}

}  // namespace kelvario
