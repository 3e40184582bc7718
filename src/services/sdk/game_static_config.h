#pragma once

#include <string>

namespace kelvario {

struct GameStaticRawConfig {
    std::string QNLoggerBaseUrl{};
    std::string UmengApiKey{};
    std::string FlurryApiKey{};
    std::string FacebookApiKey{};
    std::string AppsFlyerApiKey{};
    std::string AppsFlyerIosId{};
    std::string MaxApiKey{};
    std::string MaxVideoId{};
    std::string MaxInterstitialId{};
    std::string MaxBannerId{};
};

// The SDK keys as one asset, "GameStaticConfigAndroid", for a port that needs them before "DefaultConfig" has
// loaded. The game's own start-up takes every key from "DefaultConfig".
class GameStaticConfig {
public:
    static GameStaticConfig& Instance();

    // Without the asset every key is empty.
    GameStaticConfig();

    const GameStaticRawConfig& RawConfig() const { return m_RawConfig; }

private:
    GameStaticRawConfig m_RawConfig;
};

}  // namespace kelvario
