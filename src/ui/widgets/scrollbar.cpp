#include "ui/widgets/scrollbar.h"

#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Bind(Fields& fields) {
    Control::Bind(fields);
    fields("handle", m_Handle);
    fields.Choice("vertical", m_Axis, {{"true", kVertical}, {"false", kHorizontal}});
}

void Scrollbar::Show(float value, float size) {
    m_Value = Clamp01(value);
    m_Size = Clamp01(size);
    Vec2 from{0, 0};
    Vec2 to{1, 1};
    from[m_Axis] = m_Value * (1 - m_Size);
    to[m_Axis] = from[m_Axis] + m_Size;
    m_Handle->SetAnchors(from, to);
}

void Scrollbar::OnBeginDrag(const PointerEvent&) {
    m_ValueAtPress = m_Value;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const SceneObject& track = Object();
    const float travel = track.Size()[m_Axis] * (1 - m_Size);
    if (travel <= 0 || !IsInteractable()) {
        return;
    }
    const Vec2 moved = track.CanvasToLocal(event.position) - track.CanvasToLocal(event.pressPosition);
    Show(m_ValueAtPress + moved[m_Axis] / travel, m_Size);
    onValueChanged.Emit(m_Value);
}

}  // namespace kelvario
