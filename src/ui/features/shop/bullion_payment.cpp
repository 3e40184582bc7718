/*
 * Takes a price in bullion from the player's balance, or refuses and leaves the balance as it was.
 */
#include "ui/features/shop/bullion_payment.h"

#include "data/player/user_game_data_component.h"
#include "framework/event/event_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_component_center.h"
#include "game/game_events.h"

namespace kelvario {

bool TryPayBullion(int price, const std::string& reason) {
    constexpr Vec2 kTipPosition{0, 1};
    constexpr int kTipFontSize = 64;
    // A balance equal to the price is enough: 300 against a price of 300 leaves 0, while 299 is
    // refused.
    if (Player().CurrentBullion() < price) {
        AnimationExtension::ShowTip("Not enough gold.", kTipPosition, kTipFontSize, EffectLayer::kTips);
        GameComponentCenter::Event->Fire(&Player(), LackOfBullionEventArgs::Create());
        return false;
    }
    Player().ChangeBullion(false, price, reason);
    return true;
}

}  // namespace kelvario
