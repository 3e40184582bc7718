#include "services/publisher/qn_logger_sdk_editor.h"

#include "engine/platform/json.h"
#include "services/publisher/publisher_loggers.h"
#include "services/sdk/analytics_journal.h"

#include <fmt/core.h>

namespace kelvario {
namespace {

constexpr std::string_view kTag = "EventService";
constexpr std::string_view kSink = "logger";

void ReportEvent(const std::string& heading, std::string_view eventName, const Json& parameters) {
    if (DebugLogger.IsOn()) {
        const std::string text = parameters.is_null() ? "{}" : JsonUtility::Write(parameters);
        DebugLogger.UserDebug(kTag, fmt::format("{} with the parameters {}", heading, text));
    }
    AnalyticsJournal::Record(kSink, eventName, parameters);
}

void ReportAd(std::string_view what, const LoggerAdRecord& ad) {
    DebugLogger.UserDebug(
        kTag, fmt::format("log ad {} with the parameters : {{adFormat -> {}, adUnitId -> {}, platform -> {}, "
                          "placementId -> {}, revenue -> {}, currencyCode -> {}}}",
                          what, ToString(ad.adFormat), ad.adUnitId, ad.platform, ad.placementId, ad.revenue,
                          ad.currencyCode));
    const Json parameters{
        {"adFormat", ToString(ad.adFormat)}, {"adUnitId", ad.adUnitId}, {"platform", ad.platform},
        {"placementId", ad.placementId},     {"revenue", ad.revenue},   {"currencyCode", ad.currencyCode},
    };
    AnalyticsJournal::Record(kSink, fmt::format("ad_{}", what), parameters);
}

}  // namespace

void QNLoggerSdkEditor::InitializedSDK() {
    DebugLogger.UserDebug(kTag, "initialized sdk.");
}

void QNLoggerSdkEditor::LogEvent(std::string_view eventName, const Json& parameters) {
    ReportEvent(fmt::format("log '{}'", eventName), eventName, parameters);
}

void QNLoggerSdkEditor::LogPurchase(std::string_view eventName, const Json& parameters) {
    ReportEvent(fmt::format("log purchase('{}')", eventName), eventName, parameters);
}

void QNLoggerSdkEditor::LogAdImpression(const LoggerAdRecord& ad) {
    ReportAd("impression", ad);
}

void QNLoggerSdkEditor::LogAdClick(const LoggerAdRecord& ad) {
    ReportAd("click", ad);
}

void QNLoggerSdkEditor::Flush() {
    DebugLogger.UserDebug(kTag, "flush the cached events.");
}

}  // namespace kelvario
