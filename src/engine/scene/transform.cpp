/*
 * Works out where rectangles lie on the canvas, on demand. Setters store a value and, if it
 * changed, call Moved when the matrix alone is affected or Resized when the rectangle may be too.
 * Moved marks this transform and its descendants stale; LocalToCanvas later rebuilds the matrix
 * from the parent's. Resized also invalidates the layout and passes on to children whose size
 * follows this one.
 */
#include "engine/scene/transform.h"

#include <utility>

#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    if (min != m_AnchorMin || max != m_AnchorMax) {
        m_AnchorMin = min;
        m_AnchorMax = max;
        Resized();
    }
}

void Transform::SetPivot(Vec2 pivot) {
    if (std::exchange(m_Pivot, pivot) != pivot) {
        Resized();
    }
}

void Transform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(m_AnchoredPosition, position) != position) {
        Moved();
    }
}

void Transform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(m_SizeDelta, delta) != delta) {
        Resized();
    }
}

Vec2 Transform::Size() const {
    return AnchorSpan() + m_SizeDelta;
}

void Transform::SetSize(Vec2 size) {
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100, so a width of 130 is stored as a
    // delta of 30.
    SetSizeDelta(size - AnchorSpan());
}

void Transform::Stretch(Insets margins) {
    const Vec2 lower{margins.left, margins.bottom};
    const Vec2 upper{margins.right, margins.top};
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta(-(lower + upper));
    // This reads the delta set just above, so the order matters. Margins of 10 left and 20 right
    // with a pivot of 0.5 give a delta of -30 and a position of 10 - 15 = -5.
    SetAnchoredPosition(lower + m_SizeDelta * m_Pivot);
}

void Transform::SetLocalScale(Vec2 scale) {
    if (std::exchange(m_Scale, scale) != scale) {
        Moved();
    }
}

void Transform::SetLocalRotation(float degrees) {
    if (std::exchange(m_Rotation, degrees) != degrees) {
        Moved();
    }
}

void Transform::SetNudge(Vec2 offset, float scale) {
    m_NudgeOffset = offset;
    m_NudgeScale = scale;
    Moved();
}

void Transform::SetCanvasPosition(Vec2 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->CanvasToLocal(position) : position);
}

Vec2 Transform::WorldPosition() const {
    return CanvasPosition() / Screen::kCanvasUnitsPerWorldUnit;
}

void Transform::SetWorldPosition(Vec2 position) {
    SetCanvasPosition(position * Screen::kCanvasUnitsPerWorldUnit);
}

float Transform::WorldRotation() const {
    const Transform* parent = ParentTransform();
    return m_Rotation + (parent ? parent->WorldRotation() : 0.0f);
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -size * m_Pivot;
    return {min, min + size};
}

const Affine& Transform::LocalToCanvas() const {
    if (m_IsStale) {
        const Transform* parent = ParentTransform();
        // Asking the parent first refreshes stale ancestors too, which keeps a fresh transform
        // from having a stale one above it.
        m_LocalToCanvas = parent ? parent->LocalToCanvas() * LocalToParent() : LocalToParent();
        m_IsStale = false;
    }
    return m_LocalToCanvas;
}

Affine Transform::LocalToAncestor(const Transform& ancestor) const {
    const Transform* parent = ParentTransform();
    return this == &ancestor || !parent ? Affine() : parent->LocalToAncestor(ancestor) * LocalToParent();
}

Vec2 Transform::WorldToLocal(Vec2 point) const {
    return CanvasToLocal(point * Screen::kCanvasUnitsPerWorldUnit);
}

bool Transform::ContainsCanvasPoint(Vec2 point) const {
    // A scale of 0 anywhere up the chain leaves no inverse, so the determinant is tested before
    // CanvasToLocal needs one.
    return LocalToCanvas().Determinant() != 0.0f && LocalRect().Contains(CanvasToLocal(point));
}

SceneObject& Transform::Self() {
    return static_cast<SceneObject&>(*this);
}

const Transform* Transform::ParentTransform() const {
    return static_cast<const SceneObject&>(*this).Parent();
}

Affine Transform::LocalToParent() const {
    return Affine::From(LocalPosition() + m_NudgeOffset, m_Rotation, m_Scale * m_NudgeScale);
}

Vec2 Transform::AnchorSpan() const {
    const Transform* parent = ParentTransform();
    // With equal anchors the span is zero whatever the parent's size, which spares a walk up the
    // tree.
    return parent && m_AnchorMin != m_AnchorMax ? parent->Size() * (m_AnchorMax - m_AnchorMin) : Vec2{};
}

Vec2 Transform::AnchorPoint() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        return {};
    }
    // The pivot picks a point between the anchors. Anchors 0 and 1 with a pivot of 0.25 give 0.25;
    // in a parent 200 wide with its pivot at 0.5, that is -50.
    const Vec2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return anchor == parent->m_Pivot ? Vec2{} : parent->Size() * (anchor - parent->m_Pivot);
}

void Transform::Moved() {
    // If this is already stale, so are all descendants, and the walk can stop here.
    if (!std::exchange(m_IsStale, true)) {
        for (SceneObject* child : Self().Children()) {
            child->Moved();
        }
    }
}

void Transform::Resized() {
    Moved();
    Self().InvalidateLayout();
    for (SceneObject* child : Self().Children()) {
        // Other children keep their size, and Moved has already marked their positions stale.
        if (child->m_AnchorMin != child->m_AnchorMax) {
            child->Resized();
        }
    }
}

}  // namespace kelvario
