#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kelvario {

// Passes on the markers of the animator on its object: <Event at="1" call="AnimationCall" argument="FlyCard"/>.
class AnimationEventHandle final : public Component {
public:
    void AnimationCall(const std::string& str) { OnAnimEventOccur.Emit(str, 0.0f); }

    Signal<const std::string&, float> OnAnimEventOccur;

private:
    void OnCreate() override;
};

}  // namespace kelvario
