#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "table_sources.h"

namespace kelvario {
namespace {

// The rows of map m are numbered from m * 1000, so tutorial ids rise from each map to the next.
constexpr int kRowsPerMap = 1000;
constexpr int kFirstPoolRow = 500;
constexpr int kCashReward = 0;
constexpr int kBullionReward = 1;
constexpr int kLaterCashReward = 2;
// Cash is shown as a time, and quarter minutes read well.
constexpr int kRewardStepSeconds = 15;
constexpr double kShownInSeconds = 60;

double MoneySpentBy(const MapPlan& plan, double progress) {
    const auto count = std::lround(std::clamp(progress, 0.0, 1.0) * static_cast<double>(plan.purchases.size()));
    double money = 0;
    for (const Purchase& purchase : std::span(plan.purchases).first(static_cast<std::size_t>(count))) {
        money += purchase.price;
    }
    return RoundToDigits(money, 2);
}

std::string Target(const SourceFile& file, pugi::xml_node node, const MapPlan& plan) {
    if (node.attribute("count")) {
        return std::to_string(std::lround(file.Above(node, "count", 0) * plan.effort));
    }
    if (node.attribute("earned")) {
        return fmt::format("{:.0f}", MoneySpentBy(plan, file.Above(node, "earned", 0)));
    }
    if (node.attribute("stage")) {
        const int stage = file.Get<int>(node, "stage");
        if (plan.source.items.empty() || stage < 2 || stage > plan.source.items.front().stages) {
            file.OriginOf(node).Fail(fmt::format("the first item of map {} has no such stage", plan.source.id));
        }
        return fmt::format("{};{}", plan.source.items.front().id,
                           plan.stageLevels[static_cast<std::size_t>(stage - 2)]);
    }
    return file.Get<std::string>(node, "target");
}

std::string Reward(const SourceFile& file, pugi::xml_node node, const MapPlan& plan) {
    if (node.attribute("bullion")) {
        return fmt::format("{};{}", kBullionReward, file.Get<int>(node, "bullion"));
    }
    const bool later = node.attribute("later");
    const double seconds = file.Above(node, later ? "later" : "cash", 0) * plan.effort;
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

DRMapTask& AddTask(const SourceFile& file, pugi::xml_node node, const MapPlan& plan, int id, TableSet& tables) {
    file.AllowOnly(node, {"kind", "from", "weight", "target", "count", "earned", "stage", "cash", "later", "bullion"});
    const auto kindName = file.Get<std::string>(node, "kind");
    const auto kinds = tables.Rows<DRTask>();
    const auto kind = std::ranges::find(kinds, kindName, &DRTask::ClassName);
    if (kind == kinds.end()) {
        file.OriginOf(node).Fail(fmt::format("Task.xml has no {}", kindName));
    }
    auto& row = tables.Add<DRMapTask>(NumberedTable("MapTask", plan.source.id), file.OriginOf(node));
    row.Id = id;
    row.TaskId = kind->Id;
    row.TargetCount = Target(file, node, plan);
    row.Reward = Reward(file, node, plan);
    row.ExcludeId = kindName == "TaskUpgradeOneItem" ? ItemsToBuyFirst(plan.source) : "";
    return row;
}

}  // namespace

void ReadMapTasks(const ContentBuild& build, const std::vector<MapPlan>& plans, TableSet& tables) {
    const SourceFile file(build, "Tables/MapTasks.xml", "MapTasks");
    for (const MapPlan& plan : plans) {
        const std::string mapId = std::to_string(plan.source.id);
        int id = plan.source.id * kRowsPerMap;
        for (const pugi::xml_node node : file.Root().find_child_by_attribute("Tutorial", "map", mapId.c_str())) {
            AddTask(file, node, plan, ++id, tables);
        }
        id = plan.source.id * kRowsPerMap + kFirstPoolRow;
        for (const pugi::xml_node node : file.Child(file.Root(), "Pool").children("Task")) {
            if (plan.source.id >= file.Get(node, "from", 0)) {
                AddTask(file, node, plan, ++id, tables).Percent = static_cast<int>(file.Above(node, "weight", 0));
            }
        }
    }
}

}  // namespace kelvario
