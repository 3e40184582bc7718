#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The documents that say which table files exist and how new they are. Fields are named as their JSON keys.
namespace kelvario {

struct SingleDataTableInfoModel {
    std::string name;  // "Group0/Map.bytes"
    std::string hash;
    std::int64_t update_time = 0;
};

// The tables that this installation has.
struct DataTableUpdateClientModel {
    std::int64_t update_time = 0;
    std::vector<SingleDataTableInfoModel> assets;
};

// The tables that the store publishes for a range of application versions.
struct ServerVersionModel {
    std::string verison_range;  // "1.0.0~1.2.5"; the store spells the key so
    std::int64_t update_time = 0;
    std::vector<SingleDataTableInfoModel> assets;
};

struct DataTableUpdateServerModel {
    std::vector<ServerVersionModel> versions;
};

void to_json(nlohmann::ordered_json& json, const DataTableUpdateClientModel& value);
void from_json(const nlohmann::ordered_json& json, DataTableUpdateClientModel& value);
void to_json(nlohmann::ordered_json& json, const DataTableUpdateServerModel& value);
void from_json(const nlohmann::ordered_json& json, DataTableUpdateServerModel& value);

}  // namespace kelvario
