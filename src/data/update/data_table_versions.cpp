/*
 * Defines the conversion between the table version documents and JSON, listing for each model the
 * members that take part.
 */
#include "data/update/data_table_versions.h"

#include "engine/platform/json_model.h"

namespace kelvario {

KV_DEFINE_JSON_MODEL(SingleDataTableInfoModel, name, hash, update_time)
KV_DEFINE_JSON_MODEL(DataTableUpdateClientModel, update_time, assets)
KV_DEFINE_JSON_MODEL(ServerVersionModel, verison_range, update_time, assets)
KV_DEFINE_JSON_MODEL(DataTableUpdateServerModel, versions)

}  // namespace kelvario
