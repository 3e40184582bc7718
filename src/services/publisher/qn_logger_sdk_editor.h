#pragma once

#include "services/publisher/qn_logger_sdk.h"

namespace kelvario {

// The event logger where there is no Java side. It keeps what it is told, prints a line for each report and writes
// the report to the analytics journal as the sink "logger".
class QNLoggerSdkEditor final : public IQNLoggerSDK {
public:
    std::string GetCustomerUserId() override { return {}; }
    std::string GetObfuscatedAccountId() override { return {}; }
    std::string GetObfuscatedProfileId() override { return {}; }
    void InitializedSDK() override;
    void SetAdMediation(const std::string&) override {}
    void SetVerboseLogging(bool isVerboseLogging) override { m_IsVerboseLogging = isVerboseLogging; }
    void SetIsDebugMode(bool isDebugMode) override { m_IsDebugMode = isDebugMode; }
    void SetBaseUrlString(const std::string& baseUrlString) override { m_BaseUrlString = baseUrlString; }
    void SetUserId(const std::string& userId) override { m_UserId = userId; }
    void SetUserGroup(const std::string& userGroup) override { m_UserGroup = userGroup; }
    void SetAppsflyerDeviceId(const std::string& deviceId) override { m_AppsflyerDeviceId = deviceId; }
    void SetAdjustDeviceId(const std::string& deviceId) override { m_AdjustDeviceId = deviceId; }
    void SetIDFA(const std::string&) override {}
    void SetUserRegisterTime(std::int64_t time) override { m_UserRegisterTime = time; }
    void SetUserRegisterVersion(const std::string& version) override { m_UserRegisterVersion = version; }
    void LogEvent(std::string_view eventName, const Json& parameters) override;
    void LogPurchase(std::string_view eventName, const Json& parameters) override;
    void LogAdImpression(const LoggerAdRecord& ad) override;
    void LogAdClick(const LoggerAdRecord& ad) override;
    void Flush() override;

    bool IsDebugMode() const { return m_IsDebugMode; }
    bool IsVerboseLogging() const { return m_IsVerboseLogging; }
    const std::string& GetBaseUrlString() const { return m_BaseUrlString; }
    const std::string& GetUserId() const { return m_UserId; }
    const std::string& GetUserGroup() const { return m_UserGroup; }
    const std::string& GetAppsflyerDeviceId() const { return m_AppsflyerDeviceId; }
    std::string GetIDFA() const { return {}; }

private:
    std::string m_UserId;
    std::string m_UserGroup;
    std::string m_AppsflyerDeviceId;
    std::string m_AdjustDeviceId;
    std::string m_BaseUrlString;
    std::string m_UserRegisterVersion;
    std::int64_t m_UserRegisterTime = 0;
    bool m_IsVerboseLogging = false;
    bool m_IsDebugMode = false;
};

}  // namespace kelvario
