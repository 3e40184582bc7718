/*
 * Chooses where settings live for this run and puts a guard around typed access to them. OnCreate
 * asks CheckMigrateData for a store, hands it to the setting manager and loads it, so no value can
 * be read or written before that. The guarded getters and setters catch what the manager throws,
 * report it and go on, the getters with the default. Two marks in the preferences carry the state
 * of the migration from run to run: one says it is finished, the other that the older file served
 * as the store in the meantime.
 */
#include "framework/setting/setting_component.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"
#include "framework/base/framework_error.h"
#include "framework/setting/default_setting_helper.h"
#include "framework/setting/preference_setting_helper.h"

namespace kelvario {
namespace {

constexpr std::string_view kMigratedKey = "sc_isdipp";

// Set when the older file had to serve as the live store: it then holds the newer progress, not the preferences.
constexpr std::string_view kLegacyWasLiveKey = "sc_legacy_was_live";

// Kept outside the component, since the logger is set before one exists and the static
// CheckMigrateData reports through it too.
struct SettingEventLog {
    SettingComponent::EventLogger logger;
};

void LogEvent(const std::string& name, const SettingComponent::EventParameters& parameters) {
    if (const auto& logger = RunState<SettingEventLog>().logger) {
        logger(name, parameters);
    }
}

void LogUserLocalDataEvent(const std::string& type) {
    LogEvent("user_local_data", {{"type", type}});
}

void LogMigrateDataEvent(const std::string& type, const std::string& reason = {}) {
    LogEvent("migrate_data", {{"type", type}, {"reason", reason}});
}

void LogLocalDataErrorEvent(std::string_view type, const std::string& reason, std::string_view exception) {
    Log::Error("[MigrateData] Type:{} Reason:{}\n{}", type, reason, exception);
    LogEvent("local_data_error", {{"type", std::string(type)}, {"reason", reason}});
}

template <typename T>
std::string ReasonText(const T& value) {
    return SettingText::Encode(value);
}

// For a bool this overload is preferred to the template, so the report says "True" though the
// stored text is "1".
std::string ReasonText(bool value) {
    return value ? "True" : "False";
}

// A key that the preferences hold already was written in a run that could not read the older file, and is newer.
bool CopyEntries(const DefaultSettingHelper& legacy, SettingHelperBase& preferences) {
    const bool legacyIsNewer = Preferences::HasKey(kLegacyWasLiveKey);
    for (const std::string& name : legacy.GetAllSettingNames()) {
        try {
            const std::string value = legacy.GetString(name).value_or("");
            // Empty values are passed over. Say the preferences hold level 5 and the file level 3:
            // 5 stays, unless the legacy mark is set, and then 3 replaces it.
            if (!value.empty() && (legacyIsNewer || !preferences.HasSetting(name))) {
                // Throws for an empty name, which ends the copy; entries copied before it stay in
                // the preferences.
                SettingManager::CheckName(name);
                preferences.SetString(name, value);
            }
        } catch (const std::exception& error) {
            Log::Error("[MigrateData] Migrate Data Error: {0}. Exception:{1}", name, error.what());
            LogMigrateDataEvent("migrate_data_failed", "can't find " + name);
            return false;
        }
    }
    return true;
}

}  // namespace

void SettingComponent::SetEventLogger(EventLogger logger) {
    RunState<SettingEventLog>().logger = std::move(logger);
}

bool SettingComponent::IsSavedDataInPreferences() {
    return Preferences::GetInt(kMigratedKey) == 1;
}

void SettingComponent::SetIsSavedDataInPreferences(bool value) {
    Preferences::SetInt(kMigratedKey, value ? 1 : 0);
    Preferences::Save();
}

void SettingComponent::Save() {
    try {
        if (!m_SettingManager.Save()) {
            throw FrameworkError("The settings could not be written.");
        }
    } catch (const std::exception& error) {
        LogLocalDataErrorEvent(SaveData, error.what(), error.what());
    }
}

template <typename T>
T SettingComponent::GuardedGet(std::string_view name, const T& defaultValue) const {
    // A missing name gives the default inside Get, without a report. Only a thrown failure, such
    // as a stored text that does not decode, comes to the catch, and the stored text stays as it
    // was.
    try {
        return m_SettingManager.Get<T>(name, defaultValue);
    } catch (const std::exception& error) {
        ReportFailure(LoadData, name, ReasonText(defaultValue), error);
        return defaultValue;
    }
}

template <typename T>
void SettingComponent::GuardedSet(std::string_view name, const T& value) {
    try {
        m_SettingManager.Set(name, value);
    } catch (const std::exception& error) {
        ReportFailure(SetData, name, ReasonText(value), error);
    }
}

bool SettingComponent::GetBool(std::string_view name, bool defaultValue) const {
    return GuardedGet(name, defaultValue);
}

int SettingComponent::GetInt(std::string_view name, int defaultValue) const {
    return GuardedGet(name, defaultValue);
}

std::int64_t SettingComponent::GetLong(std::string_view name, std::int64_t defaultValue) const {
    return GuardedGet(name, defaultValue);
}

float SettingComponent::GetFloat(std::string_view name, float defaultValue) const {
    return GuardedGet(name, defaultValue);
}

double SettingComponent::GetDouble(std::string_view name, double defaultValue) const {
    return GuardedGet(name, defaultValue);
}

std::string SettingComponent::GetString(std::string_view name, std::string_view defaultValue) const {
    // Made a std::string first, because SettingText has no Encode or Decode for a string_view
    // value.
    return GuardedGet(name, std::string(defaultValue));
}

int SettingComponent::GetInt(std::string_view name) const {
    try {
        // No default is passed, so a missing name falls to the helper's MissingNumberText: "0"
        // from the older file gives 0 quietly, while the empty text of the preferences ends in the
        // catch.
        return m_SettingManager.Get<int>(name);
    } catch (const std::exception& error) {
        ReportFailure(LoadData, name, "0", error);
        return 0;
    }
}

void SettingComponent::SetBool(std::string_view name, bool value) {
    GuardedSet(name, value);
}

void SettingComponent::SetInt(std::string_view name, int value) {
    GuardedSet(name, value);
}

void SettingComponent::SetLong(std::string_view name, std::int64_t value) {
    GuardedSet(name, value);
}

void SettingComponent::SetFloat(std::string_view name, float value) {
    GuardedSet(name, value);
}

void SettingComponent::SetDouble(std::string_view name, double value) {
    GuardedSet(name, value);
}

void SettingComponent::SetString(std::string_view name, std::string_view value) {
    GuardedSet(name, std::string(value));
}

// A run that ends without having quit stands for a killed process, which saves nothing.
void SettingComponent::Shutdown() {
    if (m_IsQuitting) {
        Save();
    }
}

void SettingComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    std::unique_ptr<SettingHelperBase> helper = CheckMigrateData();
    const SettingHelperBase& chosen = *helper;
    m_SettingHelperTypeName = TypeName(typeid(chosen));
    LogUserLocalDataEvent(typeid(chosen) == typeid(PreferenceSettingHelper) ? "PlayerPrefs" : "PersistentData");
    // The manager needs its helper before Load, which throws without one. An older file chosen as
    // the store is read a second time here.
    m_SettingManager.SetSettingHelper(std::move(helper));
    if (!m_SettingManager.Load()) {
        Log::Error("Load settings failure.");
    }
}

std::unique_ptr<SettingHelperBase> SettingComponent::CheckMigrateData() {
    auto preferences = std::make_unique<PreferenceSettingHelper>();
    if (IsSavedDataInPreferences()) {
        return preferences;
    }
    auto legacy = std::make_unique<DefaultSettingHelper>();
    // The finished mark stays unset, so the next run tries the file again.
    if (!legacy->Load()) {
        LogMigrateDataEvent("deserialize_default_data_failed", legacy->LoadError());
        return preferences;
    }
    // Having no file at all also leads here, since Load gives true and an empty map for it.
    if (legacy->Count() == 0) {
        SetIsSavedDataInPreferences(true);
        LogMigrateDataEvent("new_user");
        return preferences;
    }
    LogMigrateDataEvent("start_migrate_data");
    if (!CopyEntries(*legacy, *preferences)) {
        // Some entries may have been copied already and go stale while the file is in use. With
        // level 3 copied now and level 5 saved to the file later, this mark lets the next run's
        // copy put 5 over 3.
        Preferences::SetInt(kLegacyWasLiveKey, 1);
        Preferences::Save();
        return legacy;
    }
    // One flush writes the entries and the flag together, so neither can be stored without the other.
    Preferences::DeleteKey(kLegacyWasLiveKey);
    SetIsSavedDataInPreferences(true);
    LogMigrateDataEvent("migrate_data_successful");
    return preferences;
}

void SettingComponent::ReportFailure(std::string_view type, std::string_view name, std::string_view value,
                                     const std::exception& error) {
    // Gives "Key:level_Value:3" for the name level and the value 3.
    LogLocalDataErrorEvent(type, fmt::format("Key:{0}_Value:{1}", name, value), error.what());
}

}  // namespace kelvario
