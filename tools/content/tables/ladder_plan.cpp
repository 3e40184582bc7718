#include "content/tables/ladder_plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"

namespace kelvario {
namespace {

// New props keep arriving over this much of the map, and the first item is finished this far in.
constexpr double kLastIntroduction = 0.5;
constexpr double kFirstCompletion = 0.7;
// What stands in the room from the start can be improved sooner.
constexpr double kOwnedHeadStart = 0.35;
// Income grows as a power of (purchases + this), so that the first purchases are felt the most.
constexpr double kGrowthOffset = 8;
constexpr int kStageMulti = 2;
constexpr double kLeastPriceRise = 1.05;
constexpr double kLeastProfit = 0.01;

// The types take turns, beginning with the top row of the first list that the player is shown.
std::vector<std::size_t> OrderOfIntroduction(const std::vector<MapItem>& items) {
    std::map<EnumUpgradeType, int> seen;
    std::map<std::pair<int, EnumUpgradeType>, std::size_t> byTurn;
    for (std::size_t index = 0; index < items.size(); ++index) {
        byTurn[{seen[items[index].type]++, items[index].type}] = index;
    }
    std::vector<std::size_t> order;
    order.reserve(byTurn.size());
    for (const auto& [turn, index] : byTurn) {
        order.push_back(index);
    }
    return order;
}

// Each item's levels are spread evenly over its own stretch of the map.
std::vector<Purchase> OrderPurchases(const std::vector<MapItem>& items, const std::vector<int>& stageLevels) {
    std::multimap<double, Purchase> byProgress;
    const std::vector<std::size_t> order = OrderOfIntroduction(items);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const MapItem& item = items[order[rank]];
        const double place = static_cast<double>(rank) / static_cast<double>(order.size());
        const double begin = kLastIntroduction * place * (item.isOwned ? kOwnedHeadStart : 1);
        const double end = std::lerp(kFirstCompletion, 1.0, place);
        const int first = item.isOwned ? 2 : 1;
        const int last = stageLevels[static_cast<std::size_t>(item.stages - 2)];
        for (int level = first; level <= last; ++level) {
            Purchase purchase{.item = order[rank], .level = level};
            purchase.stage += static_cast<int>(std::ranges::count_if(stageLevels, [&](int at) { return at <= level; }));
            purchase.multi = std::ranges::count(stageLevels, level) > 0 ? kStageMulti : 1;
            const double along = static_cast<double>(level - first) / std::max(1, last - first);
            byProgress.emplace(std::lerp(begin, end, along), purchase);
        }
    }
    std::vector<Purchase> purchases;
    for (const auto& [progress, purchase] : byProgress) {
        purchases.push_back(purchase);
    }
    return purchases;
}

// Whole percent, and no more than two digits of them.
double RoundProfit(double profit) {
    return RoundToDigits(std::max(kLeastProfit, std::round(profit / kLeastProfit) * kLeastProfit), 2);
}

double RoundPrice(double price) {
    return std::ceil(RoundToDigits(price, 3));
}

// What the planned player has bought of one item.
struct Holding {
    double idle = 0;
    double tap = 0;
    double lastPrice = 0;
};

}  // namespace

double RoundToDigits(double value, int significantDigits) {
    return Numbers::Parse<double>(fmt::format("{:.{}e}", value, significantDigits - 1)).value_or(value);
}

std::vector<Purchase> PlanPurchases(const std::vector<MapItem>& items, const Pace& pace) {
    std::vector<Purchase> purchases = OrderPurchases(items, pace.stageLevels);
    const auto count = static_cast<double>(purchases.size());
    const double power = std::log(pace.growth) / std::log(1 + count / kGrowthOffset);
    const double firstWait = 2 * pace.seconds / (count * (1 + pace.ramp));

    std::vector<Holding> holdings(items.size());
    double bought = 0;
    for (Purchase& purchase : purchases) {
        double idle = 1;
        double tap = 1;
        for (const Holding& holding : holdings) {
            idle += holding.idle;
            tap += holding.tap;
        }
        const double income = (idle * pace.idleIncome + tap * pace.tapIncome * pace.holds) * pace.windfall;
        const double wait = firstWait * std::lerp(1.0, pace.ramp, bought / std::max(1.0, count - 1));
        const double gain = (std::pow(1 + 1 / (bought + kGrowthOffset), power) - 1) * (idle + tap) / 2;
        const GainShare& share = pace.shares.at(items[purchase.item].type);

        Holding& holding = holdings[purchase.item];
        purchase.price = RoundPrice(std::max(income * wait, holding.lastPrice * kLeastPriceRise + 1));
        purchase.idleProfit = RoundProfit(gain * share.idle);
        purchase.tapProfit = RoundProfit(gain * share.tap);
        holding = {(holding.idle + purchase.idleProfit) * purchase.multi,
                   (holding.tap + purchase.tapProfit) * purchase.multi, purchase.price};
        ++bought;
    }
    return purchases;
}

}  // namespace kelvario
