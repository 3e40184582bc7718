#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "../content_build.h"
#include "data/constant.h"
#include "engine/core/numbers.h"
#include "framework/config/config_component.h"
#include "table_sources.h"

namespace kelvario {
namespace {

constexpr char kBalanceSource[] = "Tables/Balance.xml";
constexpr char kDefaultConfigSource[] = "Configs/DefaultConfig.txt";
constexpr int kAvatarsOwnedAtStart = 3;
constexpr int kLadderRowsPerItem = 1000;
constexpr double kSecondsPerMinute = 60;

class BalanceReader {
public:
    BalanceReader(const ContentBuild& build, TableSet& tables)
        : m_File(build, kBalanceSource, "Balance"), m_Tables(tables) {
        ReadBaseIncome(build);
        m_BasePace.holds = m_File.Get<double>(m_File.Child(m_File.Root(), "Player"), "holds");
        for (const EnumUpgradeType type : kUpgradeTypes) {
            const std::string name(ToString(type));
            const pugi::xml_node node = m_File.Root().find_child_by_attribute("Type", "name", name.c_str());
            if (!node) {
                m_File.OriginOf(m_File.Root()).Fail(fmt::format("no <Type> for {}", name));
            }
            m_BasePace.shares[type] = {m_File.Above(node, "idle", 0), m_File.Above(node, "tap", 0)};
        }
    }

    MapPlan AddMap(const MapSource& map) {
        const pugi::xml_node world = World(map.IsEvent());
        const pugi::xml_node node = world.find_child_by_attribute("Map", "id", std::to_string(map.id).c_str());
        if (!node) {
            map.origin.Fail(fmt::format("{} has no <Map> for map {}", kBalanceSource, map.id));
        }
        m_File.AllowOnly(node, {"id", "multiple", "minutes", "windfall", "ramp", "growth", "stages", "effort", "chests",
                                "room", "board"});
        const Pace pace = ReadPace(node, map);
        MapPlan plan{map, m_File.Above(node, "effort", 0), pace.stageLevels, PlanPurchases(map.items, pace)};
        AddMapRow(node, map);
        for (std::size_t index = 0; index < map.items.size(); ++index) {
            AddItem(plan, index, m_File.OriginOf(node));
        }
        if (map.IsEvent()) {
            AddTaskBox(true, NumberedTable("TaskBox", map.id));
        }
        return plan;
    }

    // Thresholds rise by a constant ratio; the time and the reward of a stage rise evenly.
    void AddFans(bool isEvent) {
        const pugi::xml_node node = m_File.Child(World(isEvent), "Fans");
        const double first = m_File.Above(node, "first", 0);
        const double last = m_File.Above(node, "last", first);
        const int count = Numbers::ToInt(m_File.Above(node, "count", 1));
        const std::vector<double> seconds = Range(node, "seconds");
        const std::vector<double> reward = Range(node, "reward");
        for (int stage = 0; stage < count; ++stage) {
            const double along = static_cast<double>(stage) / (count - 1);
            auto& row =
                m_Tables.Add<DRUnlockFansReward>(WorldTable("UnlockFansReward", isEvent), m_File.OriginOf(node));
            row.Id = stage + 1;
            row.FansNumber = std::round(RoundToDigits(first * std::pow(last / first, along), 2));
            row.NeedTime = std::llround(std::lerp(seconds[0], seconds[1], along));
            row.RewardsTime = std::round(std::lerp(reward[0], reward[1], along));
        }
    }

    void AddTaskBox(bool isEvent, const std::string& table) {
        const pugi::xml_node node = m_File.Child(World(isEvent), "TaskBox");
        const auto bigAt = m_File.Get<std::vector<int>>(node, "bigAt");
        int stage = 0;
        for (const int score : m_File.Get<std::vector<int>>(node, "scores")) {
            auto& row = m_Tables.Add<DRTaskBox>(table, m_File.OriginOf(node));
            row.Id = ++stage;
            row.NeedScore = score;
            row.BoxId = static_cast<int>(std::ranges::count(bigAt, stage) > 0 ? EnumBox::BigBox : EnumBox::SmallBox);
            row.BoxCount = 1;
        }
    }

private:
    pugi::xml_node World(bool isEvent) const { return m_File.Child(m_File.Root(), isEvent ? "Events" : "Career"); }

    std::vector<double> Range(pugi::xml_node node, const char* attribute) const {
        auto range = m_File.Get<std::vector<double>>(node, attribute);
        if (range.size() != 2) {
            m_File.OriginOf(node).Fail(fmt::format("{} needs a first and a last value", attribute));
        }
        return range;
    }

    void ReadBaseIncome(const ContentBuild& build) {
        try {
            ConfigComponent config;
            config.ParseText(build.Read(kDefaultConfigSource));
            m_BasePace.idleIncome = config.GetInt(Constant::DefaultConfig::MoneyPerSecondBase);
            m_BasePace.tapIncome = config.GetInt(Constant::DefaultConfig::TapPerSecondBase);
        } catch (const std::runtime_error& error) {
            Origin{build.SourcePath(kDefaultConfigSource), 1}.Fail(error.what());
        }
    }

    Pace ReadPace(pugi::xml_node node, const MapSource& map) const {
        Pace pace = m_BasePace;
        const double multiple = m_File.Above(node, "multiple", 0);
        pace.idleIncome *= multiple;
        pace.tapIncome *= multiple;
        pace.seconds = m_File.Above(node, "minutes", 0) * kSecondsPerMinute;
        pace.windfall = m_File.Above(node, "windfall", 0);
        pace.ramp = m_File.Above(node, "ramp", 0);
        pace.growth = m_File.Above(node, "growth", 1);
        pace.stageLevels = m_File.Get<std::vector<int>>(node, "stages");
        const std::vector<int>& levels = pace.stageLevels;
        if (levels.empty() || levels.front() < 2 || levels.back() >= kLadderRowsPerItem ||
            std::ranges::adjacent_find(levels, std::greater_equal()) != levels.end()) {
            m_File.OriginOf(node).Fail("stages must be rising levels from 2 to 999");
        }
        for (const MapItem& item : map.items) {
            if (item.stages < 2 || item.stages > std::ssize(levels) + 1) {
                item.origin.Fail(fmt::format("an item of this map has 2 to {} stages", levels.size() + 1));
            }
        }
        return pace;
    }

    void AddMapRow(pugi::xml_node node, const MapSource& map) {
        auto& row = m_Tables.Add<DRMap>(WorldTable("Map", map.IsEvent()), m_File.OriginOf(node));
        row.Id = map.id;
        row.MapName = map.name;
        row.Multiple = m_File.Get<double>(node, "multiple");
        row.IconIndex = map.id;
        row.TypeName = map.types;
        row.IdleInitialValue = m_BasePace.idleIncome * row.Multiple;
        row.TapInitialValue = m_BasePace.tapIncome * row.Multiple;
        row.Box = m_File.Get<std::string>(node, "chests");
        row.SpaceReward = node.attribute("room").value();
        if (map.IsEvent()) {
            row.Custom = m_File.Get<std::string>(node, "board");
            row.CollectionUpgrade = m_File.Get<std::vector<int>>(node.parent(), "cardLevels");
        } else {
            row.Custom = std::to_string(map.id + kAvatarsOwnedAtStart);
        }
    }

    void AddItem(const MapPlan& plan, std::size_t index, const Origin& ladderOrigin) {
        const MapItem& item = plan.source.items[index];
        auto& row = m_Tables.Add<DRUpgradeItem>(WorldTable("UpgradeItem", plan.source.IsEvent()), item.origin);
        row.Id = item.id;
        row.ElementName = item.name;
        row.ElementGroup = static_cast<int>(item.type);
        row.MapID = plan.source.id;
        row.ResourceName = item.resource;

        const auto addLevel = [&](const Purchase& purchase) {
            auto& level = m_Tables.Add<DRUpgradeInfoMap>(NumberedTable("UpgradeInfoMap", plan.source.id), ladderOrigin);
            level.Id = item.id * kLadderRowsPerItem + purchase.level;
            level.GroupID = static_cast<int>(item.type);
            level.ItemID = item.id;
            level.Level = purchase.level;
            level.BigLevel = purchase.stage;
            level.IncreasedIdleProfit = purchase.idleProfit;
            level.IncreasedTapProfit = purchase.tapProfit;
            level.UpgradePrice = purchase.price;
            level.Multi = purchase.multi;
        };
        addLevel({.level = item.isOwned ? 1 : 0});
        for (const Purchase& purchase : plan.purchases) {
            if (purchase.item == index) {
                addLevel(purchase);
            }
        }
    }

    SourceFile m_File;
    TableSet& m_Tables;
    Pace m_BasePace;
};

}  // namespace

std::vector<MapPlan> ReadBalance(const ContentBuild& build, TableSet& tables) {
    BalanceReader reader(build, tables);
    std::vector<MapPlan> plans;
    for (const MapSource& map : ReadMapSources(build)) {
        plans.push_back(reader.AddMap(map));
    }
    reader.AddFans(false);
    reader.AddFans(true);
    reader.AddTaskBox(false, "TaskBox");
    return plans;
}

}  // namespace kelvario
