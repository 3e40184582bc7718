#pragma once

#include <any>

#include "framework/animation/animation_base.h"

namespace kelvario {

// What the game's effects share: reading their payload, and complaining when there is none.
class EffectAnimation : public AnimationBase {
protected:
    // Null, with an error in the log, unless the user data is a Payload.
    template <typename Payload>
    static const Payload* PayloadOf(const std::any& userData) {
        const auto* payload = std::any_cast<Payload>(&userData);
        if (payload == nullptr) {
            LogMissingPayload();
        }
        return payload;
    }

    // The same, but an effect without its payload also ends at once.
    template <typename Payload>
    const Payload* PayloadOrComplete(const std::any& userData) {
        const auto* payload = PayloadOf<Payload>(userData);
        if (payload == nullptr) {
            OnComplete();
        }
        return payload;
    }

    static void LogMissingPayload();
};

}  // namespace kelvario
