#pragma once

#include "content/tables/ladder_plan.h"
#include "content/tables/table_set.h"

// The readers of content/Tables. Each adds its tables to the set, and throws a ContentError at the first fault.
namespace kelvario {

// What Balance.xml works out for one map.
struct MapPlan {
    MapSource source;
    double effort = 1;
    std::vector<int> stageLevels;
    std::vector<Purchase> purchases;
};

// Everything below, in the order in which one builds on the other.
TableSet ReadTables(const ContentBuild& build);

// The files that are a table as they stand, one <Row> for each row.
void ReadPlainTables(const ContentBuild& build, TableSet& tables);
// Maps, items, ladders, fans and task boxes.
std::vector<MapPlan> ReadBalance(const ContentBuild& build, TableSet& tables);
void ReadMapTasks(const ContentBuild& build, const std::vector<MapPlan>& plans, TableSet& tables);
void ReadCards(const ContentBuild& build, TableSet& tables);
void ReadStories(const ContentBuild& build, TableSet& tables);
// The screenplay of a map's stories.
inline std::string StoryFile(int mapId) {
    return "Tables/Stories/Map" + std::to_string(mapId) + ".story";
}

struct RemoteConfig;
inline constexpr char kRemoteConfigSource[] = "RemoteData/local_config_Kelvario.json";
RemoteConfig ReadRemoteConfig(const ContentBuild& build);

}  // namespace kelvario
