/*
 * Picks the logger for the platform and translates the game's enums and purchases into the names
 * and JSON it takes. Names of ad formats go the other way, from each ad SDK's spelling to
 * LoggerAdFormat.
 */
#include "services/publisher/qn_logger_sdk.h"

#include "engine/core/product.h"
#include "engine/platform/json.h"
#include "services/publisher/qn_logger_sdk_android.h"
#include "services/publisher/qn_logger_sdk_editor.h"
#include "services/sdk/sdk_platforms.h"

#include <algorithm>
#include <array>

namespace kelvario {
namespace {

// In the order of LoggerAdFormat, whose last member stands for every other name.
using FormatNames = std::array<std::string_view, 4>;

// The position found is the enum's value: the second name gives 1, Interstitial. A name not found
// gives 4, which is UnKnown, so the enum must keep its order.
LoggerAdFormat FormatNamed(std::string_view name, const FormatNames& names) {
    return static_cast<LoggerAdFormat>(std::ranges::find(names, name) - names.begin());
}

}  // namespace

std::string_view ToString(LoggerAdFormat format) {
    constexpr std::array kNames{"Rewarded", "Interstitial", "Banner", "Native", "UnKnown"};
    return kNames.at(static_cast<std::size_t>(format));
}

// The choice is made once, so the Java bridge has to be in place before this object is created.
QNLoggerSDK::QNLoggerSDK() {
    if (Sdks().Java) {
        m_LoggerSDK = std::make_unique<QNLoggerSDKAndroid>(Sdks().Java);
    } else {
        m_LoggerSDK = std::make_unique<QNLoggerSdkEditor>();
    }
}

void QNLoggerSDK::SetAdMediation(LoggerMediationProvider provider) {
    // In the order of LoggerMediationProvider, whose value is the index.
    constexpr std::array kNames{"max", "gromore", "ironsource", "topon"};
    m_LoggerSDK->SetAdMediation(kNames.at(static_cast<std::size_t>(provider)));
}

void QNLoggerSDK::SetVerboseLogging(bool isVerboseLogging) {
    // Kept here as well, because the platform logger can't be asked for it and DebugLogger needs
    // it.
    m_isVerboseLogging = isVerboseLogging;
    m_LoggerSDK->SetVerboseLogging(isVerboseLogging);
}

void QNLoggerSDK::LogPurchase(std::string_view eventName, const std::string& storePackageVersion,
                              const Json& purchase) {
    const Json parameters{
        {"purchase_event_args", JsonUtility::Write(purchase)},
        {"engine_version", Product::kVersion},
        {"store_version", storePackageVersion},
        {"environment", "native"},
    };
    m_LoggerSDK->LogPurchase(eventName, parameters);
}

LoggerAdFormat QNLoggerSDK::ReformMaxAdFormat(std::string_view formatName) {
    // The match is exact, case included: "INTER" gives Interstitial, but "Inter" gives UnKnown.
    return FormatNamed(formatName, {"REWARDED", "INTER", "BANNER", "NATIVE"});
}

LoggerAdFormat QNLoggerSDK::ReformIronsourceAdFormat(std::string_view formatName) {
    return FormatNamed(formatName, {"rewarded_video", "interstitial", "banner", "native"});
}

LoggerAdFormat QNLoggerSDK::ReformTopOnFormat(std::string_view formatName) {
    return FormatNamed(formatName, {"RewardedVideo", "Interstitial", "Banner", "Native"});
}

}  // namespace kelvario
