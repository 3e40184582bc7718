/*
 * Turns Tables/MapTasks.xml into one MapTask table for each planned map: first the map's own
 * tutorial, if it has one, then the tasks of the shared pool that are open to it. Targets and
 * rewards are worked out from the map's plan, so the same pool task asks for different amounts on
 * different maps. The DRTask rows must be in the table set beforehand, because each task finds its
 * id there by class name.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/tables/table_sources.h"

namespace kelvario {
namespace {

// The rows of map m are numbered from m * 1000, so tutorial ids rise from each map to the next.
constexpr int kRowsPerMap = 1000;
// Tutorial ids run from m * 1000 + 1 and pool ids from m * 1000 + 501, so 500 tutorial tasks fit
// before the two would meet.
constexpr int kFirstPoolRow = 500;
constexpr int kCashReward = 0;
constexpr int kBullionReward = 1;
constexpr int kLaterCashReward = 2;
// Cash is shown as a time, and quarter minutes read well.
constexpr int kRewardStepSeconds = 15;
constexpr double kShownInSeconds = 60;

double MoneySpentBy(const MapPlan& plan, double progress) {
    // The clamp keeps the count within the plan, which first() below relies on. With 40 purchases,
    // a progress of 0.25 adds up the first 10 prices, and a sum of 12345 is returned as 12000.
    const auto count = std::lround(std::clamp(progress, 0.0, 1.0) * static_cast<double>(plan.purchases.size()));
    double money = 0;
    for (const Purchase& purchase : std::span(plan.purchases).first(static_cast<std::size_t>(count))) {
        money += purchase.price;
    }
    return RoundToDigits(money, 2);
}

// The first attribute found decides, in the order count, earned, stage; a plain target is copied
// as it is.
std::string Target(const Markup& node, const MapPlan& plan) {
    if (node.Has("count")) {
        return std::to_string(std::lround(NumberAbove(node, "count", 0) * plan.effort));
    }
    if (node.Has("earned")) {
        return fmt::format("{:.0f}", MoneySpentBy(plan, NumberAbove(node, "earned", 0)));
    }
    if (node.Has("stage")) {
        const int stage = node.Get<int>("stage");
        // This must come before the lookup below, where stage 2 is entry 0 of stageLevels and a
        // smaller stage would give a negative index.
        if (plan.source.items.empty() || stage < 2 || stage > plan.source.items.front().stages) {
            node.Fail(fmt::format("the first item of map {} has no such stage", plan.source.id));
        }
        return fmt::format("{};{}", plan.source.items.front().id,
                           plan.stageLevels[static_cast<std::size_t>(stage - 2)]);
    }
    return node.Get("target");
}

std::string Reward(const Markup& node, const MapPlan& plan) {
    if (node.Has("bullion")) {
        return fmt::format("{};{}", kBullionReward, node.Get<int>("bullion"));
    }
    const bool later = node.Has("later");
    // Effort stretches cash but not bullion. A cash of 80 at effort 1.25 is 100 seconds, which is
    // rounded to 105; under a minute the step is one second.
    const double seconds = NumberAbove(node, later ? "later" : "cash", 0) * plan.effort;
    const int step = seconds < kShownInSeconds ? 1 : kRewardStepSeconds;
    return fmt::format("{};{}", later ? kLaterCashReward : kCashReward, std::lround(seconds / step) * step);
}

// Nobody is asked to upgrade something that is not in the studio yet and may be far out of reach.
std::string ItemsToBuyFirst(const MapSource& map) {
    std::string ids;
    for (const MapItem& item : map.items) {
        if (!item.isOwned) {
            ids += fmt::format("{}{}", ids.empty() ? "" : ";", item.id);
        }
    }
    return ids;
}

DRMapTask& AddTask(const Markup& node, const MapPlan& plan, int id, TableSet& tables) {
    // The pool's from and weight are read by ReadMapTasks, but they have to be allowed here
    // because its tasks pass through this test too.
    node.AllowOnly({"kind", "from", "weight", "target", "count", "earned", "stage", "cash", "later", "bullion"});
    const std::string kindName = node.Get("kind");
    const auto kinds = tables.Rows<DRTask>();
    const auto kind = std::ranges::find(kinds, kindName, &DRTask::ClassName);
    if (kind == kinds.end()) {
        node.Fail(fmt::format("Task.xml has no {}", kindName));
    }
    auto& row = tables.Add<DRMapTask>(NumberedTable("MapTask", plan.source.id), OriginOf(node));
    row.Id = id;
    row.TaskId = kind->Id;
    row.TargetCount = Target(node, plan);
    row.Reward = Reward(node, plan);
    row.ExcludeId = kindName == "TaskUpgradeOneItem" ? ItemsToBuyFirst(plan.source) : "";
    return row;
}

}  // namespace

void ReadMapTasks(const ContentBuild& build, const std::vector<MapPlan>& plans, TableSet& tables) {
    const Markup root = ReadMarkup(build, "Tables/MapTasks.xml");
    for (const MapPlan& plan : plans) {
        int id = plan.source.id * kRowsPerMap;
        if (const Markup* tutorial = FindChild(root, "Tutorial", "map", std::to_string(plan.source.id))) {
            for (const Markup& node : tutorial->children) {
                AddTask(node, plan, ++id, tables);
            }
        }
        // The pool starts its own count, whatever the length of the tutorial. A task that is not
        // yet open to the map uses up no id, so the pool's ids have no gaps.
        id = plan.source.id * kRowsPerMap + kFirstPoolRow;
        for (const Markup& node : ChildrenOf(RequireChild(root, "Pool"), "Task")) {
            if (plan.source.id >= node.Get("from", 0)) {
                AddTask(node, plan, ++id, tables).Percent = static_cast<int>(NumberAbove(node, "weight", 0));
            }
        }
    }
}

}  // namespace kelvario
