/*
 * Builds the balance rows of every map, with its items and their upgrade ladders, and the fan and
 * task rewards of both worlds. The reader first takes the base income and the shares of the
 * upgrade types, which all maps have in common. AddMap then scales a copy of that pace for one
 * map, has PlanPurchases work out the purchases, and writes the rows from the plan. The returned
 * plans hold the purchases that the ladder rows were made from.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/content_build.h"
#include "content/tables/table_sources.h"
#include "data/constant.h"
#include "engine/core/numbers.h"
#include "framework/config/config_component.h"

namespace kelvario {
namespace {

constexpr char kBalanceSource[] = "Tables/Balance.xml";
constexpr char kDefaultConfigSource[] = "Configs/DefaultConfig.txt";
constexpr int kAvatarsOwnedAtStart = 3;
// The room for levels in a ladder row's Id, so levels must stay below it.
constexpr int kLadderRowsPerItem = 1000;
constexpr double kSecondsPerMinute = 60;

class BalanceReader {
public:
    BalanceReader(const ContentBuild& build, TableSet& tables)
        : m_Root(ReadMarkup(build, kBalanceSource)), m_Tables(tables) {
        ReadBaseIncome(build);
        m_BasePace.holds = RequireChild(m_Root, "Player").Get<double>("holds");
        // Every upgrade type needs its <Type>, with both shares above zero, before any map can be
        // planned.
        for (const EnumUpgradeType type : kUpgradeTypes) {
            const Markup* node = FindChild(m_Root, "Type", "name", ToString(type));
            if (!node) {
                m_Root.Fail(fmt::format("no <Type> for {}", ToString(type)));
            }
            m_BasePace.shares[type] = {NumberAbove(*node, "idle", 0), NumberAbove(*node, "tap", 0)};
        }
    }

    // The map must have an entry in its own world: an event map is looked up under <Events>, any
    // other under <Career>.
    MapPlan AddMap(const MapSource& map) {
        const Markup* found = FindChild(World(map.IsEvent()), "Map", "id", std::to_string(map.id));
        if (!found) {
            map.origin.Fail(fmt::format("{} has no <Map> for map {}", kBalanceSource, map.id));
        }
        const Markup& node = *found;
        node.AllowOnly(
            {"id", "multiple", "minutes", "windfall", "ramp", "growth", "stages", "effort", "chests", "room", "board"});
        // ReadPace checks the stage levels and the items' stage counts, so PlanPurchases gets
        // values that have passed.
        const Pace pace = ReadPace(node, map);
        MapPlan plan{map, NumberAbove(node, "effort", 0), pace.stageLevels, PlanPurchases(map.items, pace)};
        AddMapRow(node, map);
        // Goes by index because a purchase names its item by its position in `map.items`.
        for (std::size_t index = 0; index < map.items.size(); ++index) {
            AddItem(plan, index, OriginOf(node));
        }
        // Each event map has a task table of its own, whereas the career has a single one, added
        // by ReadBalance.
        if (map.IsEvent()) {
            AddTaskBox(true, NumberedTable("TaskBox", map.id));
        }
        return plan;
    }

    // Thresholds rise by a constant ratio; the time and the reward of a stage rise evenly.
    void AddFans(bool isEvent) {
        const Markup& node = RequireChild(World(isEvent), "Fans");
        const double first = NumberAbove(node, "first", 0);
        const double last = NumberAbove(node, "last", first);
        // The count must be above 1, as the stages are spread between two ends and count - 1 is
        // the divisor below.
        const int count = Numbers::ToInt(NumberAbove(node, "count", 1));
        const std::vector<double> seconds = Range(node, "seconds");
        const std::vector<double> reward = Range(node, "reward");
        for (int stage = 0; stage < count; ++stage) {
            // Runs from 0 at the first stage to 1 at the last. With first 100, last 10000 and
            // three stages, the middle one is at 0.5 and its threshold is 1000 before rounding.
            const double along = static_cast<double>(stage) / (count - 1);
            auto& row = m_Tables.Add<DRUnlockFansReward>(WorldTable("UnlockFansReward", isEvent), OriginOf(node));
            row.Id = stage + 1;
            row.FansNumber = std::round(RoundToDigits(first * std::pow(last / first, along), 2));
            row.NeedTime = std::llround(std::lerp(seconds[0], seconds[1], along));
            row.RewardsTime = std::round(std::lerp(reward[0], reward[1], along));
        }
    }

    // `bigAt` lists stage numbers counted from 1, not scores: "3 6" makes the third and sixth
    // boxes big.
    void AddTaskBox(bool isEvent, const std::string& table) {
        const Markup& node = RequireChild(World(isEvent), "TaskBox");
        const auto bigAt = node.Get<std::vector<int>>("bigAt");
        int stage = 0;
        for (const int score : node.Get<std::vector<int>>("scores")) {
            auto& row = m_Tables.Add<DRTaskBox>(table, OriginOf(node));
            row.Id = ++stage;
            row.NeedScore = score;
            row.BoxId = static_cast<int>(std::ranges::count(bigAt, stage) > 0 ? EnumBox::BigBox : EnumBox::SmallBox);
            row.BoxCount = 1;
        }
    }

private:
    const Markup& World(bool isEvent) const { return RequireChild(m_Root, isEvent ? "Events" : "Career"); }

    // Guarantees exactly two values, since AddFans reads both by index.
    std::vector<double> Range(const Markup& node, const char* attribute) const {
        auto range = node.Get<std::vector<double>>(attribute);
        if (range.size() != 2) {
            node.Fail(fmt::format("{} needs a first and a last value", attribute));
        }
        return range;
    }

    // The starting income comes from the game's own default config, so the balance follows any
    // change there.
    void ReadBaseIncome(const ContentBuild& build) {
        try {
            ConfigComponent config;
            config.ParseText(build.Read(kDefaultConfigSource));
            m_BasePace.idleIncome = config.GetInt(Constant::DefaultConfig::MoneyPerSecondBase);
            m_BasePace.tapIncome = config.GetInt(Constant::DefaultConfig::TapPerSecondBase);
        } catch (const std::runtime_error& error) {
            Origin{kDefaultConfigSource, 1}.Fail(error.what());
        }
    }

    // Works on a copy, so one map's multiple does not carry over to the next. With a base income
    // of 5, a multiple of 10 gives 50, and 30 minutes become 1800 seconds.
    Pace ReadPace(const Markup& node, const MapSource& map) const {
        Pace pace = m_BasePace;
        const double multiple = NumberAbove(node, "multiple", 0);
        pace.idleIncome *= multiple;
        pace.tapIncome *= multiple;
        pace.seconds = NumberAbove(node, "minutes", 0) * kSecondsPerMinute;
        pace.windfall = NumberAbove(node, "windfall", 0);
        pace.ramp = NumberAbove(node, "ramp", 0);
        pace.growth = NumberAbove(node, "growth", 1);
        pace.stageLevels = node.Get<std::vector<int>>("stages");
        const std::vector<int>& levels = pace.stageLevels;
        // The empty test must come first, because front() and back() need an element.
        // adjacent_find looks for a pair that does not rise, so 10, 25, 25 is refused.
        if (levels.empty() || levels.front() < 2 || levels.back() >= kLadderRowsPerItem ||
            std::ranges::adjacent_find(levels, std::greater_equal()) != levels.end()) {
            node.Fail("stages must be rising levels from 2 to 999");
        }
        for (const MapItem& item : map.items) {
            // Each level opens a further stage, so three levels allow an item up to four.
            if (item.stages < 2 || item.stages > std::ssize(levels) + 1) {
                item.origin.Fail(fmt::format("an item of this map has 2 to {} stages", levels.size() + 1));
            }
        }
        return pace;
    }

    void AddMapRow(const Markup& node, const MapSource& map) {
        auto& row = m_Tables.Add<DRMap>(WorldTable("Map", map.IsEvent()), OriginOf(node));
        row.Id = map.id;
        row.MapName = map.name;
        row.Multiple = node.Get<double>("multiple");
        row.IconIndex = map.id;
        row.TypeName = map.types;
        // Multiplies the unscaled base income. The pace from ReadPace already contains the
        // multiple and would apply it twice.
        row.IdleInitialValue = m_BasePace.idleIncome * row.Multiple;
        row.TapInitialValue = m_BasePace.tapIncome * row.Multiple;
        row.Box = node.Get("chests");
        row.SpaceReward = node.Get<std::string>("room", "");
        if (map.IsEvent()) {
            row.Custom = node.Get("board");
            // The size of this list also sets how many levels the cards of the event's deck have.
            row.CollectionUpgrade = World(true).Get<std::vector<int>>("cardLevels");
        } else {
            // The avatars after those owned at the start go to the career maps in order of id: map
            // 1 gives "4".
            row.Custom = std::to_string(map.id + kAvatarsOwnedAtStart);
        }
    }

    // Writes the item's row, then its ladder. Faults in the item row point to the item's own
    // source, those in the ladder to the map's balance entry.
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
            // Item 12 at level 35 gets Id 12035. Levels of 1000 and above would run into the next
            // item's Ids.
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
        // The opening row costs nothing to reach and leaves the other purchase fields at their
        // defaults. An owned item starts at level 1, any other at 0.
        addLevel({.level = item.isOwned ? 1 : 0});
        for (const Purchase& purchase : plan.purchases) {
            // The plan mixes the purchases of all items, so this picks out one item's and keeps
            // their order.
            if (purchase.item == index) {
                addLevel(purchase);
            }
        }
    }

    Markup m_Root;
    TableSet& m_Tables;
    Pace m_BasePace;
};

}  // namespace

// The reader keeps a reference to `tables`, which must outlive it. The maps are added in the order
// of ReadMapSources, and the plans come back in that order.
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
