/*
 * Answers by scanning the rows for a category and level, with no index built beforehand. The
 * public getters for price, condition and name share one lookup, which logs a missing level and
 * carries on with a blank row.
 */
#include "data/modules/data_space.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace kelvario {

std::vector<int> DataSpace::GetAllCategory() const {
    std::vector<int> categories;
    for (const auto& row : Rows()) {
        // Keeps each category once, in the order of its first row.
        if (std::ranges::count(categories, row->Category) == 0) {
            categories.push_back(row->Category);
        }
    }
    return categories;
}

int DataSpace::GetLevelLength(int category) const {
    std::set<int> levels;
    for (const auto& row : Rows()) {
        if (row->Category == category) {
            levels.insert(row->Level);
        }
    }
    // Counts distinct levels, which is not the highest level: rows with levels 1, 2, 2 and 4 give
    // 3.
    return static_cast<int>(levels.size());
}

bool DataSpace::HasLevel(int category, int level) const {
    return FindLevel(category, level) != nullptr;
}

int DataSpace::GetPrice(int category, int level) const {
    return LevelOrBlank(category, level).Price;
}

std::string DataSpace::GetCondition(int category, int level) const {
    return LevelOrBlank(category, level).Condition;
}

std::string DataSpace::GetName(int category, int level) const {
    return LevelOrBlank(category, level).Name;
}

// Of two rows for one level the later one counts.
RowPtr<DRSpace> DataSpace::FindLevel(int category, int level) const {
    const auto rows = RowsWhere([&](const DRSpace& row) { return row.Category == category && row.Level == level; });
    return rows.empty() ? nullptr : rows.back();
}

// Returns a copy, so the callers can read a field without a null check even when no row was found.
DRSpace DataSpace::LevelOrBlank(int category, int level) const {
    if (const RowPtr<DRSpace> row = FindLevel(category, level)) {
        return *row;
    }
    Log::Error("cannot find category{0}, level{1}!", category, level);
    return {};
}

}  // namespace kelvario
