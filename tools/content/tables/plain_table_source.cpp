/*
 * Reads the tables whose XML rows match their columns one to one, without any planning or
 * calculation. ReadEach takes the file name from the row type, ReadTable adds a row for each Row
 * element, and ReadRow fills its cells.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/content_build.h"
#include "content/tables/table_sources.h"
#include "engine/core/strings.h"

namespace kelvario {
namespace {

// A row's attributes are its columns; one that it leaves out is taken from the file's <Defaults>.
void ReadRow(const Markup& row, const Markup* defaults, std::string_view columnNames, std::span<const Cell> cells) {
    // Names and cells are paired by position, so kColumnNames and Cells() must list the same
    // columns in the same order.
    const std::vector<std::string> columns = Strings::Words(Strings::ReplaceAll(columnNames, ",", " "));
    // Without this test a misspelt attribute would go unnoticed, since the loop below asks only
    // for known columns.
    for (const Markup::Attribute& attribute : row.attributes) {
        if (std::ranges::count(columns, attribute.name) == 0) {
            row.Fail(fmt::format("the table has no column {}", attribute.name));
        }
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const std::string& column = columns[index];
        // The row wins over the defaults, and it is also the one asked when neither has the
        // column.
        const Markup& source = !row.Has(column) && defaults && defaults->Has(column) ? *defaults : row;
        std::visit([&]<class T>(T* cell) { *cell = source.Get<T>(column); }, cells[index]);
    }
}

template <class Row>
void ReadTable(const ContentBuild& build, const std::string& name, TableSet& tables) {
    const Markup root = ReadMarkup(build, fmt::format("Tables/{}.xml", name));
    tables.Edit<Row>(name);
    for (const Markup& row : ChildrenOf(root, "Row")) {
        ReadRow(row, root.Child("Defaults"), Row::kColumnNames, tables.Add<Row>(name, OriginOf(row)).Cells());
    }
}

template <class... Row>
void ReadEach(const ContentBuild& build, TableSet& tables) {
    (ReadTable<Row>(build, std::string(Row::kTableName), tables), ...);
}

}  // namespace

void ReadPlainTables(const ContentBuild& build, TableSet& tables) {
    ReadEach<DRTask, DRTools, DRBox, DRSpace, DRBulletScreen, DRBulletUserName, DRGuideItem, DRSound, DRSoundGroup,
             DRSoundPlayParam, DRUIForm, DRUIGroup>(build, tables);
    // The rows of Map_Event must already be in the set, or no event map gets its chests read.
    for (const auto& map : tables.Rows<DRMap>("Map_Event")) {
        ReadTable<DRBox>(build, NumberedTable("Box", map.Id), tables);
    }
}

}  // namespace kelvario
