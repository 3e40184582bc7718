#pragma once

#include "engine/core/signal.h"
#include "engine/scene/layout_source.h"
#include "engine/ui/control.h"

namespace kelvario {

// A handle in a track that shows, and can drag, the position of a scroll view. Value 0 is the left or the bottom end.
class Scrollbar final : public Control, public DragHandler {
public:
    Scrollbar() : Control(0.0f) {}

    // Raised by dragging only.
    Signal<float> onValueChanged;

    float Value() const { return m_Value; }
    // The handle's share of the track.
    float Size() const { return m_Size; }
    void Show(float value, float size);

    void Bind(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Handle<SceneObject> m_Handle;
    std::size_t m_Axis = kHorizontal;
    float m_Value = 0;
    float m_Size = 1;
    float m_ValueAtPress = 0;
};

}  // namespace kelvario
