#pragma once

#include "framework/event/game_event_args.h"

// What the go buttons of the upgrade tasks ask of the main screen: to open the upgrade list at the right place.
namespace kelvario {

// At the cheapest upgrade.
struct TaskUpgradeAnyOneItemEventArgs : GameEvent<TaskUpgradeAnyOneItemEventArgs> {};

struct TaskUpgradeOneItemEventArgs : GameEvent<TaskUpgradeOneItemEventArgs> {
    int UpgradeTypeId{};
    int UpgradeItemId{};
};

struct TaskUpgradeOneTypeEventArgs : GameEvent<TaskUpgradeOneTypeEventArgs> {
    int UpgradeTypeId{};
};

}  // namespace kelvario
