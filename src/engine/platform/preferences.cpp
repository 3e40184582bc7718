/*
 * Gives typed access to one PreferenceStore. Getters look up the map that All returns and fall
 * back when Find gives null, setters widen the value to a kind the variant holds, and the
 * functions share the store that Store hands out.
 */
#include "engine/platform/preferences.h"

#include "engine/core/run_state.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preference_store.h"

namespace kelvario::Preferences {
namespace {

struct RunPreferences {
    static constexpr bool kEndsLast = true;

    // The folder is read once, when this object is constructed, so a folder opened later does not
    // move the store.
    PreferenceStore store{DataFolder::Path()};
};

PreferenceStore& Store() {
    return RunState<RunPreferences>().store;
}

// Null means either no such key or a value of another kind. The pointer leads into the map itself,
// so read it before the entry is changed or deleted.
template <typename T>
const T* Find(std::string_view key) {
    const auto found = All().find(key);
    return found == All().end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void Open() {
    Store();
}

bool HasKey(std::string_view key) {
    return All().contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

// SetInt widens from int, so its values come back unchanged here.
int GetInt(std::string_view key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    return value != nullptr ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<double>(key);
    return value != nullptr ? static_cast<float>(*value) : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, std::int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Store().Set(key, double{value});
}

void DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void DeleteAll() {
    Store().DeleteAll();
}

bool Save() {
    return Store().Flush();
}

const PreferenceMap& All() {
    return Store().Values();
}

}  // namespace kelvario::Preferences
