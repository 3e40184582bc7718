/*
 * Reads the terms from the remote configuration at each call and keeps no copy, so a later
 * configuration counts at once.
 */
#include "ui/features/energy/unlimited_energy_offer.h"

#include "data/remote/remote_config_cache.h"

namespace kelvario::UnlimitedEnergyOffer {

int Duration() {
    return RemoteConfigCache::Instance().Config()->game_config.unlimited_energy_ad_duration;
}

bool IsOffered() {
    return RemoteConfigCache::Instance().Config()->switchers_config.unlimited_energy_ad_enable && Duration() > 0;
}

}  // namespace kelvario::UnlimitedEnergyOffer
