/*
 * Builds the balance tables from their sources, checks them and writes them in the form the game
 * loads. The faults found by the rules go to the build one by one before the writing step. Each
 * table is then written for each user group, and a version list records the path and MD5 digest of
 * each file.
 */
#include <fmt/core.h>

#include "content/content_build.h"
#include "content/steps.h"
#include "content/tables/table_rules.h"
#include "content/tables/table_sources.h"
#include "data/remote/remote_config.h"
#include "data/update/data_table_versions.h"
#include "engine/platform/codecs.h"
#include "engine/platform/json.h"

namespace kelvario {
namespace {

// Whatever the table store publishes is newer than this.
constexpr std::int64_t kPackagedUpdateTime = 1;

template <class Row>
std::string Encode(const SourcedRows<Row>& rows) {
    std::string bytes;
    // Copying into a plain Row drops the origin, which is not part of the record, and gives
    // Cells() an object it may point into.
    for (Row row : rows) {
        bytes += RowCodec::EncodeRecord(row.Cells());
    }
    return bytes;
}

// Every user group ships with the same tables; it is the table store that tells them apart.
void WriteTables(const TableSet& tables, ContentBuild& build) {
    DataTableUpdateClientModel versions{kPackagedUpdateTime, {}};
    tables.ForEach([&](const std::string& name, const auto& rows) {
        // Encoded once, so all groups get identical bytes and the same digest.
        const std::string bytes = Encode(rows);
        for (int group = 0; group < kUserGroupCount; ++group) {
            const std::string file = fmt::format("Group{}/{}.bytes", group, name);
            build.Write("DataTables/Bytes/" + file, bytes);
            versions.assets.push_back({file, Digest::Md5Hex(bytes), kPackagedUpdateTime});
        }
    });
    build.Write("RemoteData/local_data_version.json", JsonUtility::Write(versions));
}

}  // namespace

RemoteConfig ReadRemoteConfig(const ContentBuild& build) {
    try {
        return Json::parse(build.Read(kRemoteConfigSource)).get<RemoteConfig>();
    } catch (const std::exception& error) {
        Origin{kRemoteConfigSource, 1}.Fail(error.what());
    }
}

TableSet ReadTables(const ContentBuild& build) {
    TableSet tables;
    // Comes first, because ReadMapTasks needs the plans and ReadStories goes through the map
    // tables.
    const std::vector<MapPlan> plans = ReadBalance(build, tables);
    ReadPlainTables(build, tables);
    ReadMapTasks(build, plans, tables);
    ReadCards(build, tables);
    ReadStories(build, tables);
    return tables;
}

void CompileTables(ContentBuild& build) {
    const TableSet tables = ReadTables(build);
    for (const std::string& fault : CheckTables(tables, ReadRemoteConfig(build), kRemoteConfigSource)) {
        build.Fail(fault);
    }
    WriteTables(tables, build);
}

}  // namespace kelvario
