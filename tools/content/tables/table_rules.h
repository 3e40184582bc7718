#pragma once

#include <fmt/core.h>

#include "content/tables/table_set.h"
#include "data/remote/remote_config.h"

namespace kelvario {

// Checks what the game's code takes for granted about its tables and its remote configuration. Returns one message,
// with file and line, for each broken rule.
std::vector<std::string> CheckTables(const TableSet& tables, const RemoteConfig& config, const std::string& configFile);

// What the groups of rules below share.
struct RuleCheck {
    const TableSet& tables;
    const RemoteConfig& config;
    Origin configOrigin;
    std::vector<std::string> faults;

    // Each notes a fault unless the rule holds, and returns whether it does.
    bool Require(bool holds, const Origin& origin, std::string_view rule);

    template <class Row>
    bool Require(bool holds, const SourcedRow<Row>& row, std::string_view rule) {
        return holds || Require(false, row.origin, fmt::format("{} row {}: {}", Row::kTableName, row.Id, rule));
    }

    // For a rule about a whole table, which is reported at its first row.
    template <class Row>
    bool RequireOf(bool holds, const std::string& table, std::string_view rule) {
        const auto rows = tables.Rows<Row>(table);
        return holds || Require(false, rows.empty() ? Origin{"Tables", 1} : rows.front().origin,
                                fmt::format("table {}: {}", table, rule));
    }

    // The maps of both worlds.
    std::vector<SourcedRow<DRMap>> Maps() const;
    // Null if that map has no such level of that item.
    const DRUpgradeInfoMap* FindLevel(int mapId, int itemId, int level) const;
    int StarsOf(int mapId) const;
    int LevelsToBuyOn(int mapId) const;
};

void CheckMaps(RuleCheck& check);
void CheckUpgrades(RuleCheck& check);
void CheckFans(RuleCheck& check);
void CheckTasks(RuleCheck& check);
void CheckTools(RuleCheck& check);
void CheckChests(RuleCheck& check);
void CheckCards(RuleCheck& check);
void CheckDurations(RuleCheck& check);
void CheckRoom(RuleCheck& check);
void CheckStories(RuleCheck& check);
void CheckComments(RuleCheck& check);
void CheckForms(RuleCheck& check);
void CheckGuides(RuleCheck& check);
void CheckSounds(RuleCheck& check);
void CheckRemoteConfig(RuleCheck& check);

}  // namespace kelvario
