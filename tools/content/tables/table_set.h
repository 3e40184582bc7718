#pragma once

#include <map>
#include <tuple>

#include "content/map_source.h"
#include "data/rows/map_rows.h"
#include "data/rows/presentation_rows.h"
#include "data/rows/reward_rows.h"
#include "data/rows/story_rows.h"
#include "data/rows/task_rows.h"

namespace kelvario {

// A row that knows the line it was written on, or derived from.
template <class Row>
struct SourcedRow : Row {
    Origin origin;
};

template <class Row>
using SourcedRows = std::vector<SourcedRow<Row>>;

// Every balance table of the game by name, between reading the sources and writing the files.
class TableSet {
public:
    template <class Row>
    using Family = std::map<std::string, SourcedRows<Row>>;

    // Makes the table if there is none of that name yet.
    template <class Row>
    SourcedRows<Row>& Edit(const std::string& name = std::string(Row::kTableName)) {
        return std::get<Family<Row>>(m_Families)[name];
    }

    template <class Row>
    Row& Add(const std::string& name, const Origin& origin) {
        SourcedRow<Row>& row = Edit<Row>(name).emplace_back();
        row.origin = origin;
        return row;
    }

    // All the tables of one row class.
    template <class Row>
    const Family<Row>& All() const {
        return std::get<Family<Row>>(m_Families);
    }

    // Empty if there is no such table.
    template <class Row>
    std::span<const SourcedRow<Row>> Rows(const std::string& name = std::string(Row::kTableName)) const {
        const auto table = All<Row>().find(name);
        return table == All<Row>().end() ? std::span<const SourcedRow<Row>>() : table->second;
    }

    template <class Row>
    const SourcedRow<Row>* Find(int id, const std::string& name = std::string(Row::kTableName)) const {
        for (const auto& row : Rows<Row>(name)) {
            if (row.Id == id) {
                return &row;
            }
        }
        return nullptr;
    }

    // Calls visit(name, rows) for every table.
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto visitFamily = [&](const auto& family) {
            for (const auto& [name, rows] : family) {
                visit(name, rows);
            }
        };
        std::apply([&](const auto&... family) { (visitFamily(family), ...); }, m_Families);
    }

private:
    template <class... Row>
    using Families = std::tuple<Family<Row>...>;

    Families<DRMap, DRUpgradeItem, DRUpgradeInfoMap, DRUnlockFansReward, DRTask, DRMapTask, DRTaskBox, DRTools, DRBox,
             DRCollection, DRSpace, DRStory, DRChat, DRCharacter, DRBulletScreen, DRBulletUserName, DRGuideItem,
             DRSound, DRSoundGroup, DRSoundPlayParam, DRUIForm, DRUIGroup>
        m_Families;
};

// "Box_10001".
inline std::string NumberedTable(std::string_view table, int id) {
    return std::string(table) + "_" + std::to_string(id);
}

// "Map" or "Map_Event".
inline std::string WorldTable(std::string_view table, bool isEvent) {
    return std::string(table) + (isEvent ? "_Event" : "");
}

}  // namespace kelvario
