#pragma once

#include <functional>

#include "data/remote/remote_config.h"

namespace kelvario {

// Called when a donation has been dealt with, so that the next one can come.
using DonationEnded = std::function<void()>;

// What viewers' donations are worth, by the remote configuration and the player's cards.
namespace DonationRewards {

// All zero if the configuration has none.
DonationRemoteModel Model();
double Normal();
double Special();
// Credits the amount and throws its coins.
void Pay(double amount, int coinLevel);

}  // namespace DonationRewards

}  // namespace kelvario
