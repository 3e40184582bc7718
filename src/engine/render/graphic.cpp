/*
 * Reads a graphic's colour, pointer flag and material from its template, and replaces a shared
 * material by a private copy when someone wants to change it.
 */
#include "engine/render/graphic.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace kelvario {

const std::shared_ptr<Material>& Graphic::OwnMaterial() {
    // The pointers also differ after SetMaterial, so the next call copies the newly set material
    // instead of returning the old copy.
    if (!m_OwnMaterial || m_OwnMaterial != m_Material) {
        m_OwnMaterial = std::make_shared<Material>(m_Material ? *m_Material : Material());
        m_Material = m_OwnMaterial;
    }
    return m_OwnMaterial;
}

void Graphic::Bind(Fields& fields) {
    fields("color", m_Color);
    // Bound after the colour, so that a separate alpha replaces the one in it.
    fields("alpha", m_Color.a);
    fields("raycast", m_RaycastTarget);
    std::string material;
    fields("material", material);
    if (material.empty()) {
        return;
    }
    try {
        m_Material = Assets::Load<Material>(Assets::PathOf(material, MaterialFolder(), Material::kExtension));
    } catch (const ContentError& error) {
        fields.Element().Fail(error.what());
    }
}

std::string_view Graphic::MaterialFolder() const {
    return Material::kFolder;
}

}  // namespace kelvario
