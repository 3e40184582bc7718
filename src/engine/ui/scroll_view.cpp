/*
 * Moves a content object inside a viewport. Pointer events place the content directly, while
 * LateUpdate lets it coast or spring back, or measures its speed during a drag, and then reports
 * changes. The edges come from ViewBounds and ContentBounds, both in viewport space. The previous
 * position serves the speed measurement as well as the change test, so measuring has to come
 * before ReportChanges.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clocks.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"

namespace kelvario {
namespace {

constexpr float kRubberBandStrength = 0.55f;
constexpr float kEdgeTolerance = 0.001f;
constexpr float kSmallestJump = 0.01f;
constexpr float kSlowestSpeed = 1.0f;
constexpr float kWheelSpringFactor = 3.0f;
constexpr float kVelocityFollowRate = 10.0f;

// One step of a critically damped spring towards `target`.
float Spring(float position, float target, float& velocity, float smoothTime, float seconds) {
    // The floor keeps an elasticity of zero from dividing by zero.
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float distance = position - target;
    // This is the exact solution for the whole step, so a long frame stays stable. With a distance
    // of 100, no velocity, a smoothing time of 0.1 and a step of 0.05, omega is 20, push 100 and
    // decay about 0.37, which leaves a distance of about 74.
    const float push = (velocity + omega * distance) * seconds;
    const float decay = std::exp(-omega * seconds);
    velocity = (velocity - omega * push) * decay;
    return target + (distance + push) * decay;
}

}  // namespace

KV_REGISTER_COMPONENT(ScrollView);

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vec2 position;
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        const float passed = view.min[axis] - content.min[axis];
        // A view from 0 to 100 on content from -50 to 250 hides 200 and has passed 50, which gives
        // 0.25. With nothing hidden there is no range to divide by, so the result is 0 or 1.
        position[axis] = hidden > kEdgeTolerance ? passed / hidden : static_cast<float>(passed > 0.0f);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(float value, std::size_t axis) {
    // Only what has changed: a long list would be laid out anew at every step of a scroll.
    Layout::RebuildPending();
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const float shift = view.min[axis] - value * (content.Size()[axis] - view.Size()[axis]) - content.min[axis];
    if (std::abs(shift) > kSmallestJump) {
        Vec2 position = m_Content->AnchoredPosition();
        position[axis] += shift;
        m_Content->SetAnchoredPosition(position);
        m_Velocity[axis] = 0.0f;
    }
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(value, kHorizontal);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(value, kVertical);
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 now = m_Content->AnchoredPosition();
    m_Content->SetAnchoredPosition({settings.horizontal ? position.x : now.x, settings.vertical ? position.y : now.y});
}

Rect ScrollView::ViewBounds() const {
    return Viewport().LocalRect();
}

Rect ScrollView::ContentBounds() const {
    if (!m_Content) {
        return {};
    }
    Rect bounds = m_Content->LocalToAncestor(Viewport()).Apply(m_Content->LocalRect());
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        // Small content is padded on the side away from its pivot: 40 units in a view of 100 with
        // a pivot of 1 gain 60 below and none above, so a short list rests at the top.
        const float missing = std::max(0.0f, Viewport().Size()[axis] - bounds.Size()[axis]);
        bounds.min[axis] -= missing * m_Content->Pivot()[axis];
        bounds.max[axis] += missing * (1.0f - m_Content->Pivot()[axis]);
    }
    return bounds;
}

Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vec2 offset;
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis) || settings.movementType == MovementType::Unrestricted) {
            continue;
        }
        // ContentBounds is at least as large as the view, so at most one edge can lie inside it.
        // With a view from 0 to 100 and content from -50 to 250, a delta of -200 puts the upper
        // edge at 50, and the offset is 50.
        const float atMin = view.min[axis] - (content.min[axis] + delta[axis]);
        const float atMax = view.max[axis] - (content.max[axis] + delta[axis]);
        if (atMax > kEdgeTolerance) {
            offset[axis] = atMax;
        } else if (atMin < -kEdgeTolerance) {
            offset[axis] = atMin;
        }
    }
    return offset;
}

void ScrollView::Bind(Fields& fields) {
    fields("content", m_Content);
    fields.Optional("viewport", m_Viewport);
    fields("horizontal", settings.horizontal);
    fields("vertical", settings.vertical);
    fields("elasticity", settings.elasticity);
    fields("inertia", settings.inertia);
    fields("deceleration", settings.decelerationRate);
    fields("sensitivity", settings.scrollSensitivity);
    fields.Choice("movement", settings.movementType,
                  {{"elastic", MovementType::Elastic},
                   {"clamped", MovementType::Clamped},
                   {"unrestricted", MovementType::Unrestricted}});
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (m_Content) {
        // Taken when the drag begins and not at the press, so the content does not jump by the
        // drag threshold.
        m_PointerStartLocalCursor = Viewport().CanvasToLocal(event.position);
        m_ContentStartPosition = m_Content->AnchoredPosition();
        m_Dragging = true;
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Dragging || !m_Content) {
        return;
    }
    Vec2 position = m_ContentStartPosition + Viewport().CanvasToLocal(event.position) - m_PointerStartLocalCursor;
    const Vec2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
    position += offset;
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        const float view = Viewport().Size()[axis];
        if (settings.movementType == MovementType::Elastic && view > 0.0f) {
            // The position has been brought back to the edge, and part of the pull is now added
            // again. Pulling 100 past the edge of a view of 100 yields about 35, and a longer pull
            // nears the view's size without passing it.
            const float given = view * (1.0f - 1.0f / (std::abs(offset[axis]) * RubberBandStrength() / view + 1.0f));
            position[axis] -= std::copysign(given, offset[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_Dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!m_Content) {
        return;
    }
    Vec2 delta{event.scroll.x, -event.scroll.y};
    if (settings.horizontal != settings.vertical) {
        // A list with one axis takes whichever wheel direction is larger, so an ordinary wheel
        // also moves a horizontal list. SetContentAnchoredPosition drops the other axis.
        const float larger = std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y;
        delta = {larger, larger};
    }
    m_Scrolling = m_Scrolling || delta != Vec2{};
    delta = delta * settings.scrollSensitivity;
    if (settings.movementType == MovementType::Clamped) {
        delta += CalculateOffset(delta);
    }
    SetContentAnchoredPosition(m_Content->AnchoredPosition() + delta);
}

float ScrollView::RubberBandStrength() const {
    return kRubberBandStrength;
}

void ScrollView::OnDisable() {
    // The pointer skips disabled components, so OnEndDrag would not arrive and the drag has to end
    // here.
    m_Dragging = false;
    m_Scrolling = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!m_Content) {
        return;
    }
    // The edges must be those of this frame's rows, or a list that was just filled would spring.
    Layout::RebuildPending();
    const float seconds = Time::RealDelta();
    if (seconds > 0.0f && !m_Dragging) {
        Coast(seconds);
    } else if (seconds > 0.0f && settings.inertia) {
        // The speed is smoothed: in a frame of 0.02 seconds it goes a fifth of the way to the
        // measured one, so a finger that rests before it lifts leaves little speed.
        const Vec2 measured = (m_Content->AnchoredPosition() - m_PrevPosition) / seconds;
        m_Velocity = Lerp(m_Velocity, measured, std::min(1.0f, seconds * kVelocityFollowRate));
    }
    ReportChanges();
    m_Scrolling = false;
}

bool ScrollView::Scrolls(std::size_t axis) const {
    return axis == kHorizontal ? settings.horizontal : settings.vertical;
}

void ScrollView::Coast(float seconds) {
    const Vec2 offset = CalculateOffset({});
    const Vec2 start = m_Content->AnchoredPosition();
    Vec2 position = start;
    for (const std::size_t axis : {kHorizontal, kVertical}) {
        float& speed = m_Velocity[axis];
        const bool springs = settings.movementType == MovementType::Elastic && offset[axis] != 0.0f;
        if (springs) {
            // A wheel turn slows the spring for this frame, or it would fight notches that push
            // past the edge.
            const float smoothTime = settings.elasticity * (m_Scrolling ? kWheelSpringFactor : 1.0f);
            position[axis] = Spring(start[axis], start[axis] + offset[axis], speed, smoothTime, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: at a rate of 0.135, half
            // a second leaves about 0.37 of the speed.
            speed = settings.inertia ? speed * std::pow(settings.decelerationRate, seconds) : 0.0f;
        }
        speed = std::abs(speed) < kSlowestSpeed ? 0.0f : speed;
        position[axis] += springs ? 0.0f : speed * seconds;
    }
    if (settings.movementType == MovementType::Clamped) {
        position += CalculateOffset(position - start);
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::ReportChanges() {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const Vec2 position = m_Content->AnchoredPosition();
    if (view != m_PrevViewBounds || content != m_PrevContentBounds || position != m_PrevPosition) {
        // Stored before the signal, so a move made by a listener is noticed in the next frame.
        m_PrevViewBounds = view;
        m_PrevContentBounds = content;
        m_PrevPosition = position;
        onValueChanged.Emit(NormalizedPosition());
    }
}

}  // namespace kelvario
