#include "services/publisher/qn_logger_sdk_android.h"

namespace kelvario {

QNLoggerSDKAndroid::QNLoggerSDKAndroid(const std::shared_ptr<JavaBridge>& java)
    : m_Logger(java, "com.quillon.sdk.qn_logger_sdk.external.QNLoggerSDK"),
      m_AdFormatClass(java->FindClass("com.quillon.sdk.qn_logger_sdk.external.LoggerAdFormat")) {}

void QNLoggerSDKAndroid::LogEvent(std::string_view eventName, const Json& parameters) {
    LogWithMap("logEvent", eventName, parameters);
}

void QNLoggerSDKAndroid::LogPurchase(std::string_view eventName, const Json& parameters) {
    LogWithMap("logPurchase", eventName, parameters);
}

void QNLoggerSDKAndroid::LogPurchase(const std::string& eventName, const std::string& productId,
                                     const std::string& productName, double price, const std::string& currencyCode,
                                     const std::string& receipt) {
    m_Logger.Call("logPurchase", {eventName, productId, productName, price, currencyCode, receipt});
}

void QNLoggerSDKAndroid::LogWithMap(std::string_view method, std::string_view eventName, const Json& parameters) {
    const JavaRef text = SDKUtilsAndroid::ConvertDictionaryToJavaString(m_Logger.Java(), parameters);
    m_Logger.Call(method, {std::string(eventName), text});
}

void QNLoggerSDKAndroid::LogAd(std::string_view method, const LoggerAdRecord& ad) {
    const JavaValue format = m_AdFormatClass->GetStatic(ToString(ad.adFormat));
    m_Logger.Call(method, {format, ad.adUnitId, ad.platform, ad.placementId, ad.revenue, ad.currencyCode});
}

}  // namespace kelvario
