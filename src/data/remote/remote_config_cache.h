#pragma once

#include "data/remote/remote_config.h"

#include <memory>

namespace kelvario {

// Always holds a usable remote configuration: the last one received, else the packaged one, else the defaults.
class RemoteConfigCache {
public:
    static constexpr char LocalRemoteConfigKey[] = "local_remote_config_key";

    static RemoteConfigCache& Instance();
    RemoteConfigCache();

    // Never null. A login replaces the whole object, so keep the pointer for as long as you use a part of it.
    std::shared_ptr<const RemoteConfig> Config() const { return m_RemoteConfig; }

    // Keeps and saves a received configuration, unless there is none or one of its sections is null.
    void ReloadConfig(const std::optional<RemoteConfig>& config);
    // Goes back to the packaged configuration, as a new version of the game does.
    void ForceUpdateLocalConfig();
    void ReloadSpecialConfig() const;

    static std::optional<RemoteConfig> GetConfigFromLocal();
    static std::optional<RemoteConfig> GetConfigFromResources();
    static void SaveConfig(const RemoteConfig& config);

private:
    std::shared_ptr<const RemoteConfig> m_RemoteConfig;
};

}  // namespace kelvario
