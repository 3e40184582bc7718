/*
 * Ties the end of an effect to the end of its sequence: the callback owns the result and hands it
 * to OnComplete.
 */
#include "game/effects/effect_animation.h"

#include "engine/core/log.h"

namespace kelvario {

void EffectAnimation::LogMissingPayload() {
    Log::Error("can't play this anim without user data!");
}

void EffectAnimation::CompleteAfter(const Sequence& sequence, std::any result) {
    sequence.OnComplete([this, result = std::move(result)] { OnComplete(result); });
}

}  // namespace kelvario
