#pragma once

#include <any>

#include "engine/tween/tweens.h"
#include "framework/animation/animation_base.h"

namespace kelvario {

// What the game's effects share: reading their payload, and playing one sequence of tweens to its end.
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

    // The easing of every step that names no other.
    static Tween Smooth(const Tween& tween) { return tween.SetEase(Ease::InOutSine); }

    // The effect ends when the sequence does.
    void CompleteAfter(const Sequence& sequence, std::any result = {});
};

}  // namespace kelvario
