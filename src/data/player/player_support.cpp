/*
 * Reads and writes saved values so that odd ones do little harm: a non-finite amount becomes 0, a
 * list loses its duplicates, and sums and repeat counts stay within bounds.
 */
#include "data/player/player_support.h"

#include <algorithm>

#include "engine/platform/json.h"
#include "framework/setting/list_model.h"

namespace kelvario {

double LoadAmount(std::string_view key) {
    const double amount = Settings().GetDouble(key, 0);
    if (!std::isfinite(amount)) {
        Log::Error("The saved value of {} is not a number, and counts as 0.", key);
        return 0;
    }
    return amount;
}

std::vector<int> LoadList(std::string_view key, std::vector<int> fallback) {
    std::vector<int> list;
    // A saved list of 2, 5, 2 comes back as 2, 5: a value keeps its first place.
    for (const int value : Settings().GetObject(key, ListModel<int>(std::move(fallback))).model) {
        AddOnce(list, value);
    }
    return list;
}

void StoreList(std::string_view key, const std::vector<int>& list) {
    Settings().SetObject(key, ListModel<int>(list));
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

bool AddOnce(std::vector<int>& list, int value) {
    if (Contains(list, value)) {
        return false;
    }
    list.push_back(value);
    return true;
}

int SaturatingSum(int first, int second) {
    // The sum is formed as a double, which holds it exactly where an int would overflow.
    return Numbers::ToInt(static_cast<double>(first) + second);
}

void AddToSaved(std::string_view key, int amount) {
    Settings().SetInt(key, SaturatingSum(Settings().GetInt(key, 0), amount));
}

// -3 becomes 0, and 5000 becomes 1000.
int BoundedRepeat(int count) {
    constexpr int kMostRepeats = 1000;
    return std::clamp(count, 0, kMostRepeats);
}

}  // namespace kelvario
