#pragma once

namespace kelvario {

// The remote terms of energy for an ad: whether it is on, and for how long an ad fills the battery.
namespace UnlimitedEnergyOffer {

// Seconds; 0 when the configuration does not say.
int Duration();
// Switched on, and for a time above 0. Without a time the ad would buy nothing but the mark of an ad-won drink, and
// no timer would ever come to clear it.
bool IsOffered();

}  // namespace UnlimitedEnergyOffer

}  // namespace kelvario
