#pragma once

namespace kelvario {

// The remote terms of energy for an ad: whether it is on, and for how long an ad fills the battery.
namespace UnlimitedEnergyOffer {

// Seconds; 0 when the configuration does not say.
int Duration();
// Switched on, and for some time. A duration of 0 or less offers nothing, for it would grant nothing or, to a player
// whose energy drink ran out meanwhile, an ad-won drink that never ends.
bool IsOffered();

}  // namespace UnlimitedEnergyOffer

}  // namespace kelvario
