/*
 * Mirrors a mesh in place by reflecting its corners about the centre of the object's rectangle,
 * along the axes that the flip type selects.
 */
#include "ui/widgets/ui_flip.h"

#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(UiFlip);

void UiFlip::Bind(Fields& fields) {
    fields.Choice("m_FlipType", m_FlipType,
                  {{"Horizontal", EFlipType::Horizontal},
                   {"Vertical", EFlipType::Vertical},
                   {"HorizontalAndVertical", EFlipType::HorizontalAndVertical}});
    KV_FIELD(fields, m_IsFlip);
}

void UiFlip::ModifyMesh(Mesh& mesh) {
    if (!m_IsFlip) {
        return;
    }
    const Vec2 center = Object().LocalRect().Center();
    const Vec2 mirror{m_FlipType == EFlipType::Vertical ? 1.0F : -1.0F,
                      m_FlipType == EFlipType::Horizontal ? 1.0F : -1.0F};
    for (Quad& quad : mesh.quads) {
        for (Vertex& corner : quad.corners) {
            // A factor of -1 reflects and 1 keeps: with the centre at 50, x = 20 becomes 50 + (20
            // - 50) * -1 = 80.
            corner.position = center + (corner.position - center) * mirror;
        }
    }
}

}  // namespace kelvario
