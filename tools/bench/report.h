#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/bare_window.h"
#include "bench/game_session.h"

namespace kelvario::Bench {

// One figure of the budgets.
struct Figure {
    std::string_view key;
    double value = 0;
    double budget = 0;
    // The figure must reach its budget, not stay below it.
    bool isFloor = false;
    // What was measured, in real units.
    std::string detail;

    bool IsWithinBudget() const { return isFloor ? value >= budget : value <= budget; }
};

// The game's costs as multiples of the bare window's, with their budgets, in the order of docs/testing.md.
std::vector<Figure> Compare(const BareFigures& bare, const GameFigures& game);

// One JSON object of key and figure.
std::string ToJson(const std::vector<Figure>& figures);
// A table for people.
std::string ToTable(const BareFigures& bare, const GameFigures& game, const std::vector<Figure>& figures);

}  // namespace kelvario::Bench
