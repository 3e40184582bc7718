#pragma once

#include "engine/scene/component.h"

namespace kelvario {

class Animator;

// A small battery icon: yellow and draining while it is active, white and still otherwise.
class Battery final : public Component {
public:
    // Jumps to that look; SetState lets the animator move to it.
    void Init(bool isActive);
    void SetState(bool isActive);

    void Bind(Fields& fields) override;

private:
    Handle<Animator> animBattery;
};

}  // namespace kelvario
