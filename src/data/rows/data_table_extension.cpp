/*
 * Maps table names to row structs through a fixed list of types, then registers a table and starts
 * its read. The first part of the name picks the row struct, while the whole name and the player's
 * user group pick the asset, so several tables can share one row struct and still have separate
 * files.
 */
#include "data/rows/data_table_extension.h"

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "data/rows/map_rows.h"
#include "data/rows/pool_rows.h"
#include "data/rows/presentation_rows.h"
#include "data/rows/reward_rows.h"
#include "data/rows/story_rows.h"
#include "data/rows/task_rows.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "framework/data_table/data_table_component.h"
#include "util/loading/asset_utility.h"

namespace kelvario {

namespace {

// The fold compares the name with each kTableName and builds the table that matches; without a
// match the pointer stays null. Names must be distinct, as a later match would replace an earlier
// one.
template <class... Row>
std::shared_ptr<DataTableBase> CreateAmong(std::string_view rowName) {
    std::shared_ptr<DataTableBase> table;
    ((rowName == Row::kTableName ? void(table = std::make_shared<DataTable<Row>>()) : void()), ...);
    return table;
}

}  // namespace

std::shared_ptr<DataTableBase> DataTableExtension::CreateTable(std::string_view dataTableName) {
    // A new row struct must be added here before its tables can load. A name without an underscore
    // is used whole, since substr accepts npos as its length.
    return CreateAmong<DRMap, DRUpgradeInfoMap, DRUpgradeItem, DRUnlockFansReward, DRTask, DRMapTask, DRTaskBox,
                       DRTools, DRBox, DRCollection, DRSpace, DRStory, DRChat, DRCharacter, DRBulletScreen,
                       DRBulletUserName, DRGuideItem, DRSound, DRSoundGroup, DRSoundPlayParam, DRUIForm, DRUIGroup,
                       DREntity, DREntityGroup, DRItem, DRItemGroup, DRPoolParam>(
        dataTableName.substr(0, dataTableName.find('_')));
}

void DataTableExtension::LoadDataTable(DataTableComponent& dataTableComponent, std::string_view dataTableName,
                                       std::any userData) {
    if (const std::shared_ptr<DataTableBase> table = CreateTable(dataTableName)) {
        dataTableComponent.AddDataTable(table);
        table->ReadData(AssetUtility::GetDataTableAsset(dataTableName, Player().UserGroup()),
                        Constant::AssetPriority::DataTableAsset, std::move(userData));
    }
}

bool DataTableExtension::HasTableFile(std::string_view dataTableName) {
    // Built from the same arguments as in LoadDataTable, so the answer is about the asset that
    // would be read.
    const std::string asset = AssetUtility::GetDataTableAsset(dataTableName, Player().UserGroup());
    return Assets::Locate(asset) || Files::Exists(asset);
}

}  // namespace kelvario
