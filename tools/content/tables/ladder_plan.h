#pragma once

#include <map>
#include <vector>

#include "content/map_source.h"

namespace kelvario {

// How an item's gain is split between the two incomes.
struct GainShare {
    double idle = 1;
    double tap = 1;
};

// The few numbers that a map's ladders are made from.
struct Pace {
    double idleIncome = 0;         // per second, before any upgrade
    double tapIncome = 0;          // the same for the tap part
    double holds = 0;              // the share of the time in which the tap part is earned
    double windfall = 1;           // all income over studio income: donations, tasks, fans, cards
    double seconds = 0;            // to finish the map
    double ramp = 1;               // the wait for the last purchase over that for the first
    double growth = 1;             // what the levels multiply income by, not counting the doublings of the stages
    std::vector<int> stageLevels;  // the levels that open stages 2, 3, ...
    std::map<EnumUpgradeType, GainShare> shares;
};

// One level to buy.
struct Purchase {
    std::size_t item = 0;  // an index into the map's items
    int level = 0;
    int stage = 1;
    double price = 0;
    double idleProfit = 0;
    double tapProfit = 0;
    int multi = 1;
};

// Plays the map once, in the order it is meant to be played, and prices each level at what that player earns in the
// wait planned for it. The waits add up to the map's duration, so the duration holds whatever the other numbers are.
std::vector<Purchase> PlanPurchases(const std::vector<MapItem>& items, const Pace& pace);

double RoundToDigits(double value, int significantDigits);

}  // namespace kelvario
