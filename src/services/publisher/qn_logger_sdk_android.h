#pragma once

#include "services/publisher/qn_logger_sdk.h"
#include "services/publisher/sdk_utils_android.h"

namespace kelvario {

// The event logger on Android: every operation is one call of the publisher's Java library.
class QNLoggerSDKAndroid final : public IQNLoggerSDK {
public:
    explicit QNLoggerSDKAndroid(const std::shared_ptr<JavaBridge>& java);

    std::string GetCustomerUserId() override { return JavaText(m_Logger.Call("getCustomerUserId")); }
    std::string GetObfuscatedAccountId() override { return JavaText(m_Logger.Call("getObfuscatedAccountId")); }
    std::string GetObfuscatedProfileId() override { return JavaText(m_Logger.Call("getObfuscatedProfileId")); }
    void InitializedSDK() override { m_Logger.Call("initializeSDK"); }
    void SetAdMediation(const std::string& adMediation) override { m_Logger.Call("setAdMediation", {adMediation}); }
    void SetVerboseLogging(bool isVerbose) override { m_Logger.Call("setVerboseLogging", {isVerbose}); }
    void SetIsDebugMode(bool isDebugMode) override { m_Logger.Call("setDebugMode", {isDebugMode}); }
    void SetBaseUrlString(const std::string& url) override { m_Logger.Call("setBaseUrlString", {url}); }
    void SetUserId(const std::string& userId) override { m_Logger.Call("setUserId", {userId}); }
    void SetUserGroup(const std::string& userGroup) override { m_Logger.Call("setUserGroup", {userGroup}); }
    void SetAppsflyerDeviceId(const std::string& id) override { m_Logger.Call("setAppsflyerDeviceId", {id}); }
    void SetAdjustDeviceId(const std::string& id) override { m_Logger.Call("setAdjustDeviceId", {id}); }
    void SetIDFA(const std::string&) override {}
    void SetUserRegisterTime(std::int64_t time) override { m_Logger.Call("setUserRegisterTime", {time}); }
    void SetUserRegisterVersion(const std::string& version) override {
        m_Logger.Call("setUserRegisterVersion", {version});
    }
    void LogEvent(std::string_view eventName, const Json& parameters) override;
    void LogPurchase(std::string_view eventName, const Json& parameters) override;
    void LogAdImpression(const LoggerAdRecord& ad) override { LogAd("logAdImpression", ad); }
    void LogAdClick(const LoggerAdRecord& ad) override { LogAd("logAdClick", ad); }
    void Flush() override { m_Logger.Call("flush"); }

    void LogPurchase(const std::string& eventName, const std::string& productId, const std::string& productName,
                     double price, const std::string& currencyCode, const std::string& receipt);

private:
    void LogWithMap(std::string_view method, std::string_view eventName, const Json& parameters);
    void LogAd(std::string_view method, const LoggerAdRecord& ad);

    JavaFacade m_Logger;
    JavaRef m_AdFormatClass;
};

}  // namespace kelvario
