#pragma once

#include <string_view>
#include <vector>

#include "data/collection_util.h"
#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"

// What the source files of the player's state have in common. Nothing outside src/data includes this.
namespace kelvario {

namespace Keys = Constant::UserGameData;

inline SettingComponent& Settings() {
    return *GameComponentCenter::Setting;
}

inline EventComponent& Events() {
    return *GameComponentCenter::Event;
}

// A saved amount; 0 if there is none, or if it is not a finite number.
double LoadAmount(std::string_view key);

std::vector<int> LoadList(std::string_view key, std::vector<int> fallback = {});
void StoreList(std::string_view key, const std::vector<int>& list);

// For lists that stand for sets and keep the order in which they grew. AddOnce says whether it added.
bool Contains(const std::vector<int>& list, int value);
bool AddOnce(std::vector<int>& list, int value);

// Counts from the save or the service may be anything, so sums of them stop at the ends of the range.
int SaturatingSum(int first, int second);
void AddToSaved(std::string_view key, int amount);

// How often to repeat something that a table or the service asks for `count` times; an absurd count would hang the
// game.
int BoundedRepeat(int count);

}  // namespace kelvario
