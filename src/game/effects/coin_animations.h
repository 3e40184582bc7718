#pragma once

#include "game/effects/anim_info.h"
#include "game/effects/effect_animation.h"

// The parts of the burst that follows a gain of cash or bullion.
namespace kelvario {

class Text;

// One coin on its way from the middle of the screen to its counter.
class CoinAnimation : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void Fly(const CoinPath& path, float startScale, Vec2 target, std::any result);

private:
    Handle<SceneObject> _transform;
};

// Completes with a bool: whether it was the first coin of its burst.
class GetCashAnimation final : public CoinAnimation {
protected:
    void PlayAnimation(const std::any& userData) override;
};

// Completes with a BullionArrival.
class GetBullionAnimation final : public CoinAnimation {
protected:
    void PlayAnimation(const std::any& userData) override;
};

// The amount, which pops up over the coins and floats away.
class GetMoneyTxtAnimation final : public EffectAnimation {
protected:
    void Bind(Fields& fields) override;
    void PlayAnimation(const std::any& userData) override;

private:
    Handle<Text> text;
    Handle<SceneObject> _transform;
};

}  // namespace kelvario
