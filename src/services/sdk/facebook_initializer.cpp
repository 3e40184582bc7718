/*
 * Starts the social-network SDK and sends it app events and purchases. Init ends in InitCallback,
 * which activates the app and asks for a deferred link; an SDK that is already initialized goes
 * straight to that activation. The functions share no state but the SDK in Sdks(), which is looked
 * up anew in each of them.
 */
#include "services/sdk/facebook_initializer.h"

#include "data/remote/remote_config.h"
#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "services/sdk/reporting_sdks.h"
#include "services/sdk/sdk_platforms.h"

namespace kelvario {

FacebookInitializer::FacebookInitializer(std::string facebookId) : _facebookId(std::move(facebookId)) {
    // An empty id starts nothing, so a build without a configured id can still make this object.
    if (!_facebookId.empty()) {
        InitFbSdk(_facebookId);
    }
}

void FacebookInitializer::InitFbSdk(const std::string& facebookId) {
    const auto& sdk = Sdks().SocialNetwork;
    if (!sdk) {
        return;
    }
    // A second call does not initialize again; it only reports the activation and fetches the link
    // once more.
    if (sdk->IsInitialized()) {
        Activate();
        return;
    }
    const ISocialNetworkSdk::Options options{
        .appId = facebookId,
        .cookie = true,
        .logging = true,
        .status = true,
        .webPluginMarkup = false,
        .frictionlessRequests = true,
        .locale = "en_US",
    };
    // A time scale of 0 stops scaled game time while the SDK covers the game, and 1 lets it run
    // again.
    const auto pauseWhileCovered = [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); };
    sdk->Init(options, pauseWhileCovered, InitCallback);
    // This marks the request only; InitCallback logs whether it succeeded.
    Log::Info("Init Fb Sdk appid : {}", facebookId);
}

void FacebookInitializer::InitCallback() {
    if (Sdks().SocialNetwork->IsInitialized()) {
        Log::Info("Fb Sdk Init complete");
        Activate();
    } else {
        Log::Warning("Failed to Init the Fb Sdk");
    }
}

void FacebookInitializer::Activate() {
    Sdks().SocialNetwork->ActivateApp();
    Sdks().SocialNetwork->FetchDeferredAppLink(DeepLinkCallback);
}

void FacebookInitializer::DeepLinkCallback(const std::string& link) {
    Log::Info("DeepLinkCallback ");
    if (!link.empty()) {
        Log::Info("DeepLinkCallback {}", link);
    }
}

void FacebookInitializer::TrackAppEvent(const std::string& eventName) {
    const auto& sdk = Sdks().SocialNetwork;
    if (!eventName.empty() && sdk && sdk->IsInitialized()) {
        sdk->LogAppEvent(eventName, std::nullopt, Json::object());
    }
}

void FacebookInitializer::LogPurchase(const IAPInfo& info) {
    if (const auto& sdk = Sdks().SocialNetwork) {
        const auto price = static_cast<float>(info.price);
        const Json parameters{
            {"value", price},
            {"fb_currency", "USD"},
            {"fb_content_id", info.product_id},
            {"fb_content_type", info.iap_type},
        };
        sdk->LogAppEvent("fb_mobile_purchase", price, parameters);
    }
}

}  // namespace kelvario
