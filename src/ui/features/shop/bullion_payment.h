#pragma once

#include <string>

namespace kelvario {

// Takes the price from the player. If there is too little it takes nothing, says so, and raises
// LackOfBullionEventArgs, which sends an open shop to its bullion packs.
bool TryPayBullion(int price, const std::string& reason);

}  // namespace kelvario
