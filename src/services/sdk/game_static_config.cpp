/*
 * Reads the SDK keys from one JSON asset when the shared instance is first made, and keeps them
 * for the run.
 */
#include "services/sdk/game_static_config.h"

#include "engine/core/assets.h"
#include "engine/core/run_state.h"
#include "engine/platform/json_model.h"

namespace kelvario {

// A field added to the struct must be listed here as well to be read from the JSON.
KV_DEFINE_JSON_MODEL(GameStaticRawConfig, QNLoggerBaseUrl, UmengApiKey, FlurryApiKey, FacebookApiKey, AppsFlyerApiKey,
                     AppsFlyerIosId, MaxApiKey, MaxVideoId, MaxInterstitialId, MaxBannerId)

GameStaticConfig& GameStaticConfig::Instance() {
    return RunState<GameStaticConfig>();
}

GameStaticConfig::GameStaticConfig() {
    const std::string path = Assets::Root() + "Configs/GameStaticConfigAndroid.json";
    if (Assets::Locate(path)) {
        // An asset that cannot be parsed counts like a missing one: all keys stay empty.
        m_RawConfig = JsonModel::Parse<GameStaticRawConfig>(Assets::Read(path)).value_or(GameStaticRawConfig());
    }
}

}  // namespace kelvario
