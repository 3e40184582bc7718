#pragma once

#include "engine/render/graphic.h"

namespace kelvario {

class Sprite;

enum class FillMethod { None, Horizontal, Vertical, Radial };

// Shows a sprite in its object's rectangle; as a nine-slice if the sprite has borders. Without a sprite it shows
// nothing, unless it is solid: then it is a rectangle of its colour.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_Sprite = std::move(sprite); }
    // Gives the object the sprite's own size.
    void SetNativeSize();

    void SetSolid(bool isSolid) { m_IsSolid = isSolid; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    // A fill runs from the left, from the bottom, or clockwise from the top; reversed, the other way.
    FillMethod GetFillMethod() const { return m_FillMethod; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    void FillMesh(Mesh& mesh) override;
    void Bind(Fields& fields) override;

private:
    Rect DrawnArea() const;
    void AddShape(Mesh& mesh, const Rect& area) const;
    void AddLinearFill(Mesh& mesh, const Rect& area) const;
    void AddRadialFill(Mesh& mesh, const Rect& area) const;
    bool IsSliced() const;

    std::shared_ptr<const Sprite> m_Sprite;
    bool m_IsSolid = false;
    bool m_PreserveAspect = false;
    float m_BorderScale = 1;
    FillMethod m_FillMethod = FillMethod::None;
    bool m_IsFillReversed = false;
    float m_FillAmount = 1;
};

}  // namespace kelvario
