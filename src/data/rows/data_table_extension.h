#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

namespace kelvario {

class DataTableBase;
class DataTableComponent;

// From a table's name to its rows: what stands before the first underscore names the row class, so
// "UpgradeInfoMap_3" is a table of DRUpgradeInfoMap.
namespace DataTableExtension {

// Creates the table and begins to read it for the player's user group. A name without a row class loads nothing.
void LoadDataTable(DataTableComponent& dataTableComponent, std::string_view dataTableName, std::any userData);

// An empty table that belongs to nobody; null for a name without a row class.
std::shared_ptr<DataTableBase> CreateTable(std::string_view dataTableName);

// Whether the player's user group has such a table, packaged or downloaded.
bool HasTableFile(std::string_view dataTableName);

}  // namespace DataTableExtension

}  // namespace kelvario
