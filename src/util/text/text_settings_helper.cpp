/*
 * Loads the TextSettings asset through the ResourceComponent and reports the outcome to the
 * callback as true or false.
 */
#include "util/text/text_settings_helper.h"

#include "engine/core/log.h"
#include "engine/text/text_settings.h"
#include "framework/base/framework.h"
#include "framework/resource/resource_component.h"

namespace kelvario::TextSettingsHelper {

void LoadRuntimeSettings(std::function<void(bool)> callback, Owner owner) {
    const std::string assetName = Assets::PathOf<TextSettings>(TextSettings::kUsualName);
    // Both handlers hold copies of what they use, because they run after this function has
    // returned.
    const auto onLoaded = [callback](std::shared_ptr<const TextSettings> settings, float) {
        // Installing comes before the callback, so whoever is told true can draw text right away.
        TextSettings::Install(std::move(settings));
        callback(true);
    };
    const auto onFailed = [callback, assetName](LoadResourceStatus, const std::string& errorMessage) {
        callback(false);
        Log::Error("LoadAssetFailureCallback:{} {}", assetName, errorMessage);
    };
    Framework::Require<ResourceComponent>().LoadAsset<TextSettings>(std::move(owner), assetName, {onLoaded, onFailed});
}

}  // namespace kelvario::TextSettingsHelper
