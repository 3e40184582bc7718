/*
 * Gives the game one entry point to the publisher's event logger and hides which platform's logger
 * does the work. QNLoggerSDK owns an IQNLoggerSDK, chosen in its constructor, and passes most
 * calls straight on. It adds work of its own where the game's types differ from the logger's:
 * mediation providers become names, purchases become a parameter object, and the format names of
 * the ad SDKs become LoggerAdFormat. The verbose flag is the only setting that it also remembers
 * itself.
 */
#pragma once

#include "engine/platform/json_fwd.h"
#include "services/publisher/quillon_singleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kelvario {

// The values serve as indexes into name lists in the source file, so a new format needs an entry
// in ToString and in each list of SDK names. UnKnown must stay last, since a failed search yields
// the position after the four known names.
enum class LoggerAdFormat { Rewarded, Interstitial, Banner, Native, UnKnown };
// SetAdMediation uses the value as an index into its names, so both lists must change together.
enum class LoggerMediationProvider { max, gromore, ironsource, topon };

std::string_view ToString(LoggerAdFormat format);

// One impression of an ad, or one click on it.
struct LoggerAdRecord {
    // Stays UnKnown unless the caller sets it, for instance with the result of one of the Reform
    // methods.
    LoggerAdFormat adFormat = LoggerAdFormat::UnKnown;
    std::string adUnitId{};
    std::string platform{};
    std::string placementId{};
    // An amount in the currency that currencyCode names, so the two belong together.
    double revenue = 0;
    std::string currencyCode{};
};

// The publisher's event logger as a platform provides it. Parameters are a JSON object; null stands for an empty one.
class IQNLoggerSDK {
public:
    // Virtual because QNLoggerSDK deletes the platform's logger through a pointer to this
    // interface.
    virtual ~IQNLoggerSDK() = default;

    virtual std::string GetCustomerUserId() = 0;
    virtual std::string GetObfuscatedAccountId() = 0;
    virtual std::string GetObfuscatedProfileId() = 0;
    virtual void InitializedSDK() = 0;
    // Takes the provider's name in lower case, such as "ironsource", as QNLoggerSDK looks it up
    // from the enum.
    virtual void SetAdMediation(const std::string& adMediation) = 0;
    virtual void SetVerboseLogging(bool isVerboseLogging) = 0;
    virtual void SetIsDebugMode(bool isDebugMode) = 0;
    virtual void SetBaseUrlString(const std::string& baseUrlString) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserGroup(const std::string& userGroup) = 0;
    virtual void SetAppsflyerDeviceId(const std::string& deviceId) = 0;
    virtual void SetAdjustDeviceId(const std::string& deviceId) = 0;
    virtual void SetIDFA(const std::string& idfa) = 0;
    virtual void SetUserRegisterTime(std::int64_t time) = 0;
    virtual void SetUserRegisterVersion(const std::string& version) = 0;
    virtual void LogEvent(std::string_view eventName, const Json& parameters) = 0;
    // Receives the finished parameter object, in which the purchase is one value beside the engine
    // and store versions.
    virtual void LogPurchase(std::string_view eventName, const Json& parameters) = 0;
    virtual void LogAdImpression(const LoggerAdRecord& ad) = 0;
    virtual void LogAdClick(const LoggerAdRecord& ad) = 0;
    virtual void Flush() = 0;
};

// The game's way to the publisher's event logger, which receives the analytics events and the revenue of every ad.
class QNLoggerSDK : public QuillonSingleton<QNLoggerSDK> {
public:
    static constexpr std::string_view VERSION = "4.3";

    QNLoggerSDK();

    void InitializeSDK() { m_LoggerSDK->InitializedSDK(); }
    void SetAdMediation(LoggerMediationProvider provider);
    void SetVerboseLogging(bool isVerboseLogging);
    // Answers from the copy kept here, without a call to the platform. DebugLogger asks it before
    // each line.
    bool IsVerboseLogging() const { return m_isVerboseLogging; }
    void SetIsDebugMode(bool isDebugMode) { m_LoggerSDK->SetIsDebugMode(isDebugMode); }
    void SetBaseUrlString(const std::string& url) { m_LoggerSDK->SetBaseUrlString(url); }
    void SetUserId(const std::string& userId) { m_LoggerSDK->SetUserId(userId); }
    void SetUserGroup(const std::string& userGroup) { m_LoggerSDK->SetUserGroup(userGroup); }
    void SetAppsflyerDeviceId(const std::string& deviceId) { m_LoggerSDK->SetAppsflyerDeviceId(deviceId); }
    void SetAdjustDeviceId(const std::string& deviceId) { m_LoggerSDK->SetAdjustDeviceId(deviceId); }
    void SetIDFA(const std::string& idfa) { m_LoggerSDK->SetIDFA(idfa); }
    void SetUserRegisterTime(std::int64_t time) { m_LoggerSDK->SetUserRegisterTime(time); }
    void SetUserRegisterVersion(const std::string& version) { m_LoggerSDK->SetUserRegisterVersion(version); }

    std::string GetCustomerUserId() { return m_LoggerSDK->GetCustomerUserId(); }
    std::string GetObfuscatedAccountId() { return m_LoggerSDK->GetObfuscatedAccountId(); }
    std::string GetObfuscatedProfileId() { return m_LoggerSDK->GetObfuscatedProfileId(); }

    // Hands the parameters on untouched, unlike LogPurchase, which wraps the purchase in an object
    // of its own.
    void LogEvent(std::string_view eventName, const Json& parameters) { m_LoggerSDK->LogEvent(eventName, parameters); }
    void LogPurchase(std::string_view eventName, const std::string& storePackageVersion, const Json& purchase);
    void LogAdImpression(const LoggerAdRecord& ad) { m_LoggerSDK->LogAdImpression(ad); }
    void LogAdClick(const LoggerAdRecord& ad) { m_LoggerSDK->LogAdClick(ad); }
    void Flush() { m_LoggerSDK->Flush(); }

    // Each ad SDK has its own names for the formats.
    static LoggerAdFormat ReformMaxAdFormat(std::string_view formatName);
    // The same format is spelled differently elsewhere: "rewarded_video" is Rewarded here but
    // UnKnown to the other two methods.
    static LoggerAdFormat ReformIronsourceAdFormat(std::string_view formatName);
    static LoggerAdFormat ReformTopOnFormat(std::string_view formatName);

private:
    // Set in both branches of the constructor and not replaced afterwards, which is why the
    // methods above use it without a null check.
    std::unique_ptr<IQNLoggerSDK> m_LoggerSDK;
    // Starts as false, so DebugLogger prints nothing until SetVerboseLogging(true) has been
    // called.
    bool m_isVerboseLogging = false;
};

}  // namespace kelvario
