/*
 * Passes each call straight on to the platform's preferences and keeps no copy of its own; Save
 * asks them to store what was set.
 */
#include "framework/setting/preference_setting_helper.h"

#include "engine/platform/preferences.h"

namespace kelvario {

bool PreferenceSettingHelper::Save() {
    return Preferences::Save();
}

bool PreferenceSettingHelper::HasSetting(std::string_view name) const {
    return Preferences::HasKey(name);
}

bool PreferenceSettingHelper::RemoveSetting(std::string_view name) {
    // Asked before the delete, since afterwards the key is gone either way.
    const bool existed = HasSetting(name);
    Preferences::DeleteKey(name);
    return existed;
}

void PreferenceSettingHelper::RemoveAllSettings() {
    Preferences::DeleteAll();
}

std::optional<std::string> PreferenceSettingHelper::GetString(std::string_view name) const {
    // An empty stored text is thus told apart from a missing key.
    return HasSetting(name) ? std::optional(Preferences::GetString(name)) : std::nullopt;
}

void PreferenceSettingHelper::SetString(std::string_view name, std::string_view value) {
    Preferences::SetString(name, value);
}

}  // namespace kelvario
