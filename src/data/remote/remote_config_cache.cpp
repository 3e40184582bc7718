/*
 * Holds the remote configuration in force and keeps a copy of it in the preferences. At
 * construction the saved copy is tried first, then the packaged file, then the defaults of the
 * struct, so m_RemoteConfig is set in every case. ReloadConfig puts a complete configuration in
 * force and saves it.
 */
#include "data/remote/remote_config_cache.h"

#include "data/parse_document.h"
#include "engine/core/assets.h"
#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"
#include "services/user/user_client_controller.h"

namespace kelvario {

namespace {

constexpr char kPackagedConfig[] = "Assets/Kelvario/RemoteData/local_config_Kelvario.json";
constexpr char kUnreadable[] = "deserilize local config exception ";

}  // namespace

RemoteConfigCache& RemoteConfigCache::Instance() {
    return RunState<RemoteConfigCache>();
}

RemoteConfigCache::RemoteConfigCache() {
    std::optional<RemoteConfig> config = GetConfigFromLocal();
    if (!config) {
        config = GetConfigFromResources();
    }
    m_RemoteConfig = std::make_shared<const RemoteConfig>(config.value_or(RemoteConfig()));
}

void RemoteConfigCache::ReloadConfig(const std::optional<RemoteConfig>& config) {
    if (!config || config->hasNullSection) {
        Log::Warning("The configuration is incomplete, so the last one stays in force.");
        return;
    }
    // A new object takes the place of the old one, which is never altered, so whoever still holds
    // the old pointer goes on reading consistent values.
    m_RemoteConfig = std::make_shared<const RemoteConfig>(*config);
    SaveConfig(*config);
}

void RemoteConfigCache::ForceUpdateLocalConfig() {
    // If the packaged file cannot be read, nothing changes. Otherwise it goes through the same
    // check for null sections as any other configuration.
    if (const std::optional<RemoteConfig> packaged = GetConfigFromResources()) {
        ReloadConfig(packaged);
    }
}

void RemoteConfigCache::ReloadSpecialConfig() const {
    SaveConfig(*m_RemoteConfig);
}

std::optional<RemoteConfig> RemoteConfigCache::GetConfigFromLocal() {
    auto config = ParseDocument<RemoteConfig>(Preferences::GetString(LocalRemoteConfigKey), kUnreadable);
    // A saved copy with a null section counts as unreadable, which makes the constructor turn to
    // the packaged file.
    if (config && config->hasNullSection) {
        Log::Error("{}a section is null", kUnreadable);
        return std::nullopt;
    }
    return config;
}

std::optional<RemoteConfig> RemoteConfigCache::GetConfigFromResources() {
    if (!Assets::Locate(kPackagedConfig)) {
        return std::nullopt;
    }
    return ParseDocument<RemoteConfig>(UserClientController::CheckInstallVersion(Assets::Read(kPackagedConfig)),
                                       kUnreadable);
}

void RemoteConfigCache::SaveConfig(const RemoteConfig& config) {
    Preferences::SetString(LocalRemoteConfigKey, JsonUtility::Write(config));
    // A failed write is only logged. The configuration in memory stays in force for this run.
    if (!Preferences::Save()) {
        Log::Error("serilize remote config exception the preferences could not be written");
    }
}

}  // namespace kelvario
