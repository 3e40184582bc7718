/*
 * Fits the platform's preferences to the interface of a settings store, holding no state itself.
 */
#pragma once

#include "framework/setting/setting_manager.h"

namespace kelvario {

// The live store: every setting is a text in the platform's preferences.
class PreferenceSettingHelper final : public SettingHelperBase {
public:
    int Count() const override { return -1; }
    std::vector<std::string> GetAllSettingNames() const override { return {}; }
    bool Load() override { return true; }
    bool Save() override;
    bool HasSetting(std::string_view name) const override;
    bool RemoveSetting(std::string_view name) override;
    void RemoveAllSettings() override;
    std::optional<std::string> GetString(std::string_view name) const override;
    void SetString(std::string_view name, std::string_view value) override;
    // Get hands this text to Decode when a name is missing and no default is given, so an absent
    // number is a failure here, while the older file's "0" reads as 0.
    std::string_view MissingNumberText() const override { return ""; }
};

}  // namespace kelvario
