#include <fmt/core.h>

#include "../content_build.h"
#include "engine/core/strings.h"
#include "table_sources.h"

namespace kelvario {
namespace {

// A row's attributes are its columns; one that it leaves out is taken from the file's <Defaults>.
template <class Row>
void ReadTable(const ContentBuild& build, const std::string& name, TableSet& tables) {
    std::string columnList(Row::kColumnNames);
    std::erase(columnList, ' ');
    const std::vector<std::string> columns = Strings::Split(columnList, ',');

    const SourceFile file(build, fmt::format("Tables/{}.xml", name), "Table");
    const pugi::xml_node defaults = file.Root().child("Defaults");
    file.AllowOnly(defaults, columns);
    tables.Edit<Row>(name);
    for (const pugi::xml_node node : file.Root().children("Row")) {
        file.AllowOnly(node, columns);
        const std::vector<Cell> cells = tables.Add<Row>(name, file.OriginOf(node)).Cells();
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const char* column = columns[index].c_str();
            file.Read(!node.attribute(column) && defaults.attribute(column) ? defaults : node, column, cells[index]);
        }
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
    for (const auto& map : tables.Rows<DRMap>("Map_Event")) {
        ReadTable<DRBox>(build, NumberedTable("Box", map.Id), tables);
    }
}

}  // namespace kelvario
