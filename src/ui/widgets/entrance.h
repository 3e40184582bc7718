#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kelvario {

// Fades its object in whenever it appears, growing from a smaller scale or sliding from an offset as it does.
class Entrance final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_Motion.Kill(true); }

    float m_FromScale = 1;
    Vec2 m_Offset;
    TweenSlot m_Motion;
};

}  // namespace kelvario
