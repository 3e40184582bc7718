#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kelvario {

// Moves a content rectangle inside a viewport by drag and wheel, with inertia and elastic edges, on real time. Put a
// mask on the viewport. Template attributes: content, viewport (by default its own object), horizontal, vertical,
// movement (elastic, clamped, unrestricted), elasticity, inertia, deceleration, sensitivity (units a wheel notch).
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    struct Settings {
        bool horizontal = false;
        bool vertical = true;
        MovementType movementType = MovementType::Elastic;
        float elasticity = 0.1f;  // The smoothing time of the spring back.
        bool inertia = true;
        float decelerationRate = 0.135f;  // The share of the speed that is left after a second.
        float scrollSensitivity = 120.0f;
    };

    Settings settings;

    // The normalized position, in every frame in which something moved or changed its size.
    Signal<Vec2> onValueChanged;

    SceneObject* Content() const { return m_Content.Get(); }
    void SetContent(SceneObject* content) { m_Content = content; }
    SceneObject& Viewport() const { return m_Viewport ? *m_Viewport : Object(); }
    void SetViewport(SceneObject* viewport) { m_Viewport = viewport; }

    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    // 0 shows the left or the bottom end, 1 the right or the top. Setting it lays the content out first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(float value, std::size_t axis);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    // Leaves an axis that does not scroll alone.
    void SetContentAnchoredPosition(Vec2 position);

    // Both in the viewport's space. Content that is smaller than the view counts as large as the view.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    // What would bring the content, moved by `delta`, back inside the view.
    Vec2 CalculateOffset(Vec2 delta) const;

    void Bind(Fields& fields) override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    // How far the content follows a finger that pulls it past an edge, at first.
    virtual float RubberBandStrength() const;

    void OnDisable() override;
    void LateUpdate() override;

private:
    bool Scrolls(std::size_t axis) const;
    void Coast(float seconds);
    void ReportChanges();

    Handle<SceneObject> m_Content;
    Handle<SceneObject> m_Viewport;
    Vec2 m_PointerStartLocalCursor;
    Vec2 m_ContentStartPosition;
    Vec2 m_Velocity;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    Vec2 m_PrevPosition;
    Rect m_PrevContentBounds;
    Rect m_PrevViewBounds;
};

}  // namespace kelvario
