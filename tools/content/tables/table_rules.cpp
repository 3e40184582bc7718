/*
 * Runs the rules over a finished table set and the remote configuration, and gathers each broken
 * rule as a line of text. CheckTables first tests ids and amounts in every table, then hands one
 * RuleCheck to each group of rules in turn. The member functions are the lookups those groups
 * share, computed from the tables on each call.
 */
#include "content/tables/table_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/content_build.h"

namespace kelvario {
namespace {

// The big-number texts have suffixes up to here.
constexpr double kLargestAmount = 1e93;

template <class Row>
void CheckAnyTable(RuleCheck& check, const SourcedRows<Row>& rows) {
    std::set<int> ids;
    // Copies the row, since its cells are pointers to fields that can be written, and the table is
    // const.
    for (SourcedRow<Row> row : rows) {
        // Ids must be unique within a table only.
        check.Require(ids.insert(row.Id).second, row, "the id is taken");
        for (const Cell& cell : row.Cells()) {
            if (const auto* amount = std::get_if<double*>(&cell)) {
                check.Require(std::abs(**amount) < kLargestAmount, row, "amounts stay below 1e93");
            }
        }
    }
}

}  // namespace

bool RuleCheck::Require(bool holds, const Origin& origin, std::string_view rule) {
    if (!holds) {
        faults.emplace_back(ContentError(origin.file, origin.line, rule).what());
    }
    return holds;
}

std::vector<SourcedRow<DRMap>> RuleCheck::Maps() const {
    std::vector<SourcedRow<DRMap>> maps;
    for (const auto& [name, rows] : tables.All<DRMap>()) {
        maps.insert(maps.end(), rows.begin(), rows.end());
    }
    return maps;
}

const DRUpgradeInfoMap* RuleCheck::FindLevel(int mapId, int itemId, int level) const {
    const auto rows = tables.Rows<DRUpgradeInfoMap>(NumberedTable("UpgradeInfoMap", mapId));
    const auto found =
        std::ranges::find_if(rows, [&](const auto& row) { return row.ItemID == itemId && row.Level == level; });
    // Points into the table set, so it holds only while that table is unchanged.
    return found == rows.end() ? nullptr : &*found;
}

int RuleCheck::StarsOf(int mapId) const {
    std::set<std::pair<int, int>> stages;
    for (const auto& row : tables.Rows<DRUpgradeInfoMap>(NumberedTable("UpgradeInfoMap", mapId))) {
        // Levels that share an item and a big level count once: an item with big levels 1, 1, 2, 2
        // and 3 gives two stars.
        if (row.BigLevel > 1) {
            stages.emplace(row.ItemID, row.BigLevel);
        }
    }
    return static_cast<int>(stages.size());
}

int RuleCheck::LevelsToBuyOn(int mapId) const {
    const auto rows = tables.Rows<DRUpgradeInfoMap>(NumberedTable("UpgradeInfoMap", mapId));
    return static_cast<int>(std::ranges::count_if(rows, [](const auto& row) { return row.UpgradePrice > 0; }));
}

std::vector<std::string> CheckTables(const TableSet& tables, const RemoteConfig& config,
                                     const std::string& configFile) {
    RuleCheck check{tables, config, {configFile, 1}, {}};
    tables.ForEach([&](const std::string&, const auto& rows) { CheckAnyTable(check, rows); });
    for (const auto rules :
         {CheckMaps, CheckUpgrades, CheckFans, CheckTasks, CheckTools, CheckChests, CheckCards, CheckDurations,
          CheckRoom, CheckStories, CheckComments, CheckForms, CheckGuides, CheckSounds, CheckRemoteConfig}) {
        rules(check);
    }
    return std::move(check.faults);
}

}  // namespace kelvario
