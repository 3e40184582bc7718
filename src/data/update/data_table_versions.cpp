#include "data/update/data_table_versions.h"


#include "data/json_fields.h"

namespace kelvario {

KV_JSON_FIELDS(SingleDataTableInfoModel, name, hash, update_time);
KV_JSON_FIELDS(DataTableUpdateClientModel, update_time, assets);
KV_JSON_FIELDS(ServerVersionModel, verison_range, update_time, assets);
KV_JSON_FIELDS(DataTableUpdateServerModel, versions);

} // namespace kelvario
