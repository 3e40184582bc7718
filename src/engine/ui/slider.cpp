/*
 * Keeps a number within its limits and shows it through the anchors of two optional objects;
 * presses, drags and calls from code meet in SetValueWithoutNotify, which rounds, clamps and
 * draws.
 */
#include "engine/ui/slider.h"

#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag within one whole step or past an end stays
    // silent.
    if (m_Value != before) {
        onValueChanged.Emit(m_Value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    m_Value = std::max(m_Min, std::min(m_WholeNumbers ? std::round(value) : value, m_Max));
    // An empty range would divide by zero and shows as 0.
    const float share = m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.0f;
    if (m_Fill) {
        m_Fill->SetAnchors({0.0f, m_Fill->AnchorMin().y}, {share, m_Fill->AnchorMax().y});
    }
    if (m_Handle) {
        m_Handle->SetAnchors({share, m_Handle->AnchorMin().y}, {share, m_Handle->AnchorMax().y});
    }
}

void Slider::Bind(Fields& fields) {
    Control::Bind(fields);
    fields("min", m_Min);
    fields("max", m_Max);
    fields("value", m_Value);
    fields("whole-numbers", m_WholeNumbers);
    fields.Optional("fill", m_Fill);
    fields.Optional("handle", m_Handle);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle is anchored in its parent, so that parent is the track.
    const SceneObject& track = m_Handle ? *m_Handle->Parent() : Object();
    const Rect area = track.LocalRect();
    if (IsInteractable() && area.Width() > 0.0f) {
        SetValue(Lerp(m_Min, m_Max, (track.CanvasToLocal(event.position).x - area.min.x) / area.Width()));
    }
}

}  // namespace kelvario
