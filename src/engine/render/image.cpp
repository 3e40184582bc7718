/*
 * Turns a sprite or a solid rectangle into quads. FillMesh gets the area from DrawnArea and adds
 * the whole shape or hands over to the linear or radial fill; each of these goes through AddShape,
 * which picks nine-slice, sprite or plain rectangle. Partial fills trim finished quads with
 * KeepLeftOf, except that a sliced linear fill shrinks its rectangle instead.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
    if (m_Sprite) {
        Object().SetSize(m_Sprite->Size());
    }
}

void Image::SetFillAmount(float amount) {
    m_FillAmount = Clamp01(amount);
}

void Image::FillMesh(Mesh& mesh) {
    const Rect area = DrawnArea();
    if ((!m_Sprite && !m_IsSolid) || area.IsEmpty()) {
        return;
    }
    if (m_FillMethod == FillMethod::None || m_FillAmount >= 1) {
        AddShape(mesh, area);
    } else if (m_FillAmount > 0 && m_FillMethod == FillMethod::Radial) {
        AddRadialFill(mesh, area);
    } else if (m_FillAmount > 0) {
        AddLinearFill(mesh, area);
    }
}

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("sprite", m_Sprite);
    fields("solid", m_IsSolid);
    fields("aspect", m_PreserveAspect);
    fields("border-scale", m_BorderScale);
    fields.Choice("fill", m_FillMethod,
                  {{"none", FillMethod::None},
                   {"horizontal", FillMethod::Horizontal},
                   {"vertical", FillMethod::Vertical},
                   {"radial", FillMethod::Radial}});
    fields("reverse", m_IsFillReversed);
    fields("amount", m_FillAmount);
    bool isNative = false;
    fields("native", isNative);
    // Comes after the sprite is bound, since the size is taken from it.
    if (isNative) {
        SetNativeSize();
    }
}

Rect Image::DrawnArea() const {
    const Rect area = Object().LocalRect();
    if (!m_PreserveAspect || !m_Sprite) {
        return area;
    }
    const Vec2 native = m_Sprite->Size();
    // The smaller ratio makes the sprite fit both ways: 200 by 100 in a square of 100 gives
    // min(0.5, 1), so 100 by 50. The corner is then set so that the pivot stays at the local
    // origin.
    const Vec2 size = native * std::min(area.Width() / native.x, area.Height() / native.y);
    const Vec2 corner = -size * Object().Pivot();
    return {corner, corner + size};
}

void Image::AddShape(Mesh& mesh, const Rect& area) const {
    if (IsSliced()) {
        mesh.AddSliced(*m_Sprite, area, m_BorderScale);
    } else if (m_Sprite) {
        mesh.AddSprite(*m_Sprite, area);
    } else {
        mesh.AddRectangle(area);
    }
}

void Image::AddLinearFill(Mesh& mesh, const Rect& area) const {
    const std::size_t axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
    // For a width of 200 and an amount of 0.25 this is 150, taken off the right end, or off the
    // left when reversed.
    const float unfilled = area.Size()[axis] * (1 - m_FillAmount);
    Rect filled = area;
    filled.min[axis] += m_IsFillReversed ? unfilled : 0;
    filled.max[axis] -= m_IsFillReversed ? 0 : unfilled;
    // A nine-slice is laid out anew in the smaller rectangle, which keeps its far border. Other
    // shapes are built at full size and cut, so that the picture is not squeezed.
    if (IsSliced()) {
        AddShape(mesh, filled);
        return;
    }
    AddShape(mesh, area);
    // The edge points up for a horizontal fill and left for a vertical one, so its left side is
    // the part before filled.max. Negated, it keeps what lies beyond filled.min.
    const Vec2 edge = axis == 0 ? Vec2{0, 1} : Vec2{-1, 0};
    mesh.KeepLeftOf(filled.max, edge);
    mesh.KeepLeftOf(filled.min, -edge);
}

// A slice of more than half is not convex, so the two halves are cut one by one.
void Image::AddRadialFill(Mesh& mesh, const Rect& area) const {
    constexpr float kHalf = 0.5f;
    const Vec2 centre = area.Center();
    const float turn = m_IsFillReversed ? -1.0f : 1.0f;
    const auto hand = [&](float amount) {
        // Sine comes first because the angle runs clockwise from the top: an amount of 0.25 points
        // to (1, 0), the right.
        const float angle = turn * amount * 2 * kPi;
        return Vec2{std::sin(angle), std::cos(angle)};
    };
    // An amount of 0.75 gives the right half from 0 to 0.5, then the lower left quarter from 0.5
    // to 0.75. Up to 0.5 the second pass is skipped.
    for (const float from : {0.0f, kHalf}) {
        if (m_FillAmount > from) {
            Mesh half;
            AddShape(half, area);
            half.KeepLeftOf(centre, hand(from) * -turn);
            half.KeepLeftOf(centre, hand(std::min(m_FillAmount, from + kHalf)) * turn);
            mesh.quads.insert(mesh.quads.end(), half.quads.begin(), half.quads.end());
        }
    }
}

bool Image::IsSliced() const {
    return m_Sprite && m_Sprite->HasBorder();
}

}  // namespace kelvario
