#pragma once

#include <map>

#include "framework/setting/setting_manager.h"

namespace kelvario {

// The entries of the older settings file, in the order of their names.
using DefaultSetting = std::map<std::string, std::string, std::less<>>;

// The form of that file: "GFS", the version 0, the number of entries, then each name and value as a string.
namespace DefaultSettingSerializer {

std::string Serialize(const DefaultSetting& settings);

// Throws a FrameworkError for bytes that are no such file.
DefaultSetting Deserialize(std::string_view bytes);

}  // namespace DefaultSettingSerializer

// The settings file of older builds. It is the source of the migration, and the live store for a run in which the
// migration could not be finished.
class DefaultSettingHelper final : public SettingHelperBase {
public:
    static constexpr std::string_view kFileName = "Settings.dat";

    DefaultSettingHelper();

    // Why the last Load failed.
    const std::string& LoadError() const { return m_LoadError; }

    int Count() const override { return static_cast<int>(m_Settings.size()); }
    std::vector<std::string> GetAllSettingNames() const override;
    bool Load() override;
    bool Save() override;
    bool HasSetting(std::string_view name) const override { return m_Settings.contains(name); }
    bool RemoveSetting(std::string_view name) override { return m_Settings.erase(std::string(name)) > 0; }
    void RemoveAllSettings() override { m_Settings.clear(); }
    std::optional<std::string> GetString(std::string_view name) const override;
    void SetString(std::string_view name, std::string_view value) override { m_Settings[std::string(name)] = value; }
    std::string_view MissingNumberText() const override { return "0"; }

private:
    std::string m_FilePath;
    DefaultSetting m_Settings;
    std::string m_LoadError;
};

}  // namespace kelvario
