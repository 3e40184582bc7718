#pragma once

#include "engine/platform/json_fwd.h"

namespace kelvario {

// The number of one analytics event, over the player's whole life and within this run.
struct AnalyticsEventIds {
    int life = 0;
    int session = 0;
};

// The parameters that describe the player's state, in their fixed order. If one cannot be read, that is logged and
// the set ends there.
Json BuildBaseData(AnalyticsEventIds ids);

// Seconds of play as the whole minutes, rounded up, that analytics reports.
int PlayMinutes(double seconds);

}  // namespace kelvario
