#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace kelvario {

class BinaryReader;
class DataTableComponent;

// From a table's name to its rows: "UpgradeInfoMap_3" is a table of DRUpgradeInfoMap.
namespace DataTableExtension {

inline constexpr std::string_view DataRowClassPrefixName = "Data.DR";
inline constexpr char DataSplitSeparators = ',';
inline constexpr char DataTrimSeparators = '"';

// Creates the table and begins to read it for the player's user group. A name without a row class loads nothing.
void LoadDataTable(DataTableComponent& dataTableComponent, std::string_view dataTableName, std::any userData);
bool IsTableName(std::string_view dataTableName);

std::vector<int> ParseInt32Array(std::string_view text);
std::vector<double> ParseDoubleArray(std::string_view text);

}  // namespace DataTableExtension

// The cells of a binary row that are more than one value.
namespace BinaryReaderExtension {

std::vector<int> ReadInt32Array(BinaryReader& reader);
std::vector<double> ReadDoubleArray(BinaryReader& reader);

}  // namespace BinaryReaderExtension

}  // namespace kelvario
