#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

// Keeps a decoration gently moving: turning rays, a bobbing gift, beating wings.
class AmbientMotion final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    // The amount is in degrees for a sway, in units for a bob and a share of the size for a pulse. A spin takes one
    // turn a period.
    enum class Kind { Spin, Sway, Bob, Pulse };

    void OnCreate() override;
    void Update() override;

    Kind m_Kind = Kind::Bob;
    float m_Amount = 0;
    float m_Period = 2;
    float m_Phase = 0;

    Vec2 m_RestPosition;
    Vec2 m_RestScale;
    float m_RestRotation = 0;
};

}  // namespace kelvario
