#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/base/type_info.h"
#include "framework/setting/setting_manager.h"

namespace kelvario {

// The game's one save store: named values, kept as text in the platform's preferences and durable after Save().
// Setters, Save and getters with a default never throw: a failure is logged, reported as "local_data_error" and
// answered with the default. On its first run it takes over the entries of the settings file of older builds.
class SettingComponent final : public FrameworkComponent, public FrameworkModule {
public:
    using EventParameters = std::vector<std::pair<std::string, std::string>>;
    using EventLogger = std::function<void(const std::string& eventName, const EventParameters& parameters)>;

    // Where the store's own analytics events go. Set it before the component is created.
    static void SetEventLogger(EventLogger logger);

    static bool IsSavedDataInPreferences();
    static void SetIsSavedDataInPreferences(bool value);

    const std::string& SettingHelperTypeName() const { return m_SettingHelperTypeName; }

    void Save();

    bool GetBool(std::string_view name, bool defaultValue) const;
    int GetInt(std::string_view name, int defaultValue) const;
    std::int64_t GetLong(std::string_view name, std::int64_t defaultValue) const;
    float GetFloat(std::string_view name, float defaultValue) const;
    double GetDouble(std::string_view name, double defaultValue) const;
    std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;

    // A missing name is reported as a failure and gives 0.
    int GetInt(std::string_view name) const;

    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetLong(std::string_view name, std::int64_t value);
    void SetFloat(std::string_view name, float value);
    void SetDouble(std::string_view name, double value);  // Keeps 15 significant digits.
    void SetString(std::string_view name, std::string_view value);

    // Objects are stored as JSON through their to_json and from_json. The caller includes the JSON library.
    template <typename T, typename Json = nlohmann::ordered_json>
    T GetObject(std::string_view name, T defaultValue) const {
        try {
            const std::string text = m_SettingManager.Get<std::string>(name, "");
            return text.empty() ? defaultValue : Json::parse(text).template get<T>();
        } catch (const std::exception& error) {
            ReportFailure(LoadData, name, TypeName(typeid(T)), error);
            return defaultValue;
        }
    }

    template <typename T, typename Json = nlohmann::ordered_json>
    void SetObject(std::string_view name, const T& object) {
        try {
            m_SettingManager.Set<std::string>(name, Json(object).dump(-1, ' ', false, Json::error_handler_t::replace));
        } catch (const std::exception& error) {
            ReportFailure(SetData, name, TypeName(typeid(T)), error);
        }
    }

    // From here on a failure reaches the caller as an exception.
    int Count() const { return m_SettingManager.Count(); }
    std::vector<std::string> GetAllSettingNames() const { return m_SettingManager.GetAllSettingNames(); }
    bool HasSetting(std::string_view name) const { return m_SettingManager.HasSetting(name); }
    void RemoveSetting(std::string_view name) { m_SettingManager.RemoveSetting(name); }
    void RemoveAllSettings() { m_SettingManager.RemoveAllSettings(); }
    bool GetBool(std::string_view name) const { return m_SettingManager.Get<bool>(name, false); }
    std::int64_t GetLong(std::string_view name) const { return m_SettingManager.Get<std::int64_t>(name); }
    float GetFloat(std::string_view name) const { return m_SettingManager.Get<float>(name); }

    template <typename T, typename Json = nlohmann::ordered_json>
    T GetObject(std::string_view name) const {
        return Json::parse(m_SettingManager.Get<std::string>(name, "")).template get<T>();
    }

    // The last to end but for the event pool, so that it saves what the other modules write as they shut down.
    int ModulePriority() const override { return kObjectPoolPriority; }
    void Shutdown() override;

protected:
    void OnCreate() override;
    void OnApplicationQuit() override { m_IsQuitting = true; }

private:
    static constexpr std::string_view LoadData = "load";
    static constexpr std::string_view SetData = "set";
    static constexpr std::string_view SaveData = "save";

    static std::unique_ptr<SettingHelperBase> CheckMigrateData();

    template <typename T>
    T GuardedGet(std::string_view name, const T& defaultValue) const;
    template <typename T>
    void GuardedSet(std::string_view name, const T& value);
    static void ReportFailure(std::string_view type, std::string_view name, std::string_view value,
                              const std::exception& error);

    SettingManager m_SettingManager;
    std::string m_SettingHelperTypeName;
    bool m_IsQuitting = false;
};

}  // namespace kelvario
