#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

class Material;
class Mesh;

// The base of every component that is seen. Each time a frame is drawn it is asked for its quads, so a change needs no
// "dirty" call. Template attributes: color, alpha, material, raycast.
class Graphic : public Component {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // Whether the pointer can hit it.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }

    // None means plain drawing.
    const std::shared_ptr<const Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<const Material> material) { m_Material = std::move(material); }
    // The material for changing: a copy that only this graphic has, made on the first call.
    const std::shared_ptr<Material>& OwnMaterial();

    // Adds the quads, in the object's own space.
    virtual void FillMesh(Mesh& mesh) = 0;
    // What all the quads are multiplied by.
    virtual Color Tint() const { return m_Color; }

    void Bind(Fields& fields) override;

protected:
    // Where the template's material is looked for.
    virtual std::string_view MaterialFolder() const;

private:
    Color m_Color;
    bool m_RaycastTarget = false;
    std::shared_ptr<const Material> m_Material;
    std::shared_ptr<Material> m_OwnMaterial;
};

// A component that changes the quads of the graphic on its object before they are drawn.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace kelvario
