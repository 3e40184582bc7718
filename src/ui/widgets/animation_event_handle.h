#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace kelvario {

// Passes the markers of an animation clip on to code that stands on another object.
class AnimationEventHandle final : public Component {
public:
    void AnimationCall(const std::string& str) { OnAnimEventOccur.Emit(str, 0.0f); }

    Signal<const std::string&, float> OnAnimEventOccur;
};

}  // namespace kelvario
