#pragma once

#include <memory>

#include "engine/core/color.h"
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
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    // Replaces the material by a copy that only this graphic has, and returns it.
    Material& OwnMaterial();

    // Adds the quads, in the object's own space.
    virtual void FillMesh(Mesh& mesh) = 0;
    // What all the quads are multiplied by.
    virtual Color Tint() const { return m_Color; }

    void Bind(Binder& binder) override;

protected:
    virtual std::shared_ptr<Material> FindMaterial(std::string_view name) const;

private:
    Color m_Color{1, 1, 1, 1};
    bool m_RaycastTarget = false;
    std::shared_ptr<Material> m_Material;
};

// A component that changes the quads of the graphic on its object before they are drawn.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace kelvario
