/*
 * Works out donation amounts from the remote model at each call and pays them out. Both rewards
 * turn a configured figure into money through GetInstantCount and then apply a card bonus, a
 * different one for normal and special gifts.
 */
#include "ui/main/donation_rewards.h"

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "game/effects/animation_extension.h"

namespace kelvario::DonationRewards {

DonationRemoteModel Model() {
    return RemoteConfigCache::Instance().Config()->game_config.donation_model.value_or(DonationRemoteModel{});
}

double Normal() {
    const double income = Player().GetInstantCount(Model().normal_reward);
    return CollectionUtil::BuffValue(income, TypeOfCollection::DonationRewardUp);
}

double Special() {
    return CollectionUtil::BuffValue(Player().GetInstantCount(Model().special_reward), TypeOfCollection::AdCashUp);
}

// Pays the amount as given; Normal and Special have already added the card bonus.
void Pay(double amount, int coinLevel) {
    Player().ChangeMoney(true, amount);
    AnimationExtension::GetCashAnimation(amount, coinLevel, EffectLayer::kMainView);
}

}  // namespace kelvario::DonationRewards
