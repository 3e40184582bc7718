#pragma once

#include "engine/ui/control.h"

namespace kelvario {

// A value between two limits along a horizontal track, set by pressing and dragging. The `fill` object spans its
// parent up to the value, and the `handle` object stands at the value in its parent. Other template attributes: min,
// max, value, whole-numbers.
class Slider : public Control, public DragHandler {
public:
    Slider() : Control(0.0f) {}

    Signal<float> onValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override { SetValueWithoutNotify(m_Value); }

private:
    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    Handle<SceneObject> m_Fill;
    Handle<SceneObject> m_Handle;
};

}  // namespace kelvario
