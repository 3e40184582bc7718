#pragma once

#include "engine/core/math.h"

namespace kelvario {

class SceneObject;

// Where a scene object is: a rectangle anchored in its parent's, scaled and turned about its pivot. Anchors and the
// pivot are fractions of a rectangle, (0, 0) being its lower left corner. Lengths are canvas units, except in the
// World functions.
class Transform {
public:
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);

    // The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    // How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    // Anchors all four edges to the parent's.
    void Stretch(Insets margins = {});

    // The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + m_AnchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

    Vec2 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    // Degrees, counter-clockwise.
    float LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(float degrees);

    // A passing offset and shrink on top of all of the above, such as a pressed button's. It has values of its own so
    // that it never fights a tween or a layout over the real ones.
    void SetNudge(Vec2 offset, float scale);

    Vec2 CanvasPosition() const { return LocalToCanvas().origin; }
    void SetCanvasPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees) { SetLocalRotation(m_Rotation + degrees - WorldRotation()); }

    // The rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect CanvasBounds() const { return LocalToCanvas().Apply(LocalRect()); }
    const Affine& LocalToCanvas() const;

    // Made step by step and not by way of the canvas, so it holds while a page above pops up from scale 0.
    Affine LocalToAncestor(const Transform& ancestor) const;
    Vec2 CanvasToLocal(Vec2 point) const { return LocalToCanvas().Inverse().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const;
    bool ContainsCanvasPoint(Vec2 point) const;

private:
    friend class SceneObject;  // The only kind of transform there is.
    Transform() = default;

    SceneObject& Self();
    const Transform* ParentTransform() const;
    Affine LocalToParent() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Moved();
    void Resized();

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition;
    Vec2 m_SizeDelta;
    Vec2 m_Scale{1.0f, 1.0f};
    float m_Rotation = 0.0f;
    Vec2 m_NudgeOffset;
    float m_NudgeScale = 1.0f;

    // Whenever this is stale, so is that of every descendant.
    mutable Affine m_LocalToCanvas;
    mutable bool m_IsStale = true;
};

}  // namespace kelvario
