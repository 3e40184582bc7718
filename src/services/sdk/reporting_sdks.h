#pragma once

#include "engine/core/handle.h"
#include "engine/platform/json_fwd.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the game asks of the SDKs that it reports to. Every callback must arrive on the main thread.
namespace kelvario {

using TextParameters = std::vector<std::pair<std::string, std::string>>;

class ICrashReporterSdk {
public:
    virtual ~ICrashReporterSdk() = default;

    virtual void SetDebugMode(bool isDebug) = 0;
    virtual void Init(const std::string& appId) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

// General analytics with calls for levels and the economy.
class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;

    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void SetLogEnabled(bool isEnabled) = 0;
    virtual void Event(const std::string& name, const TextParameters& parameters) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
    virtual void FailLevel(const std::string& level) = 0;
    virtual void Buy(const std::string& item, int number, double price) = 0;
    virtual void Use(const std::string& item, int number, double price) = 0;
    virtual void Pay(double money, int source, double coin) = 0;
    virtual void Bonus(double price, int trigger) = 0;
    virtual void ItemBonus(const std::string& item, int number, double price, int trigger) = 0;
};

// General analytics that counts sessions by itself once it is started.
class ISessionAnalyticsSdk {
public:
    enum class LogLevel { Error, Warning, Info, Verbose };

    struct Options {
        bool crashReporting = false;
        bool logEnabled = false;
        LogLevel logLevel = LogLevel::Error;
        bool messaging = false;
    };

    virtual ~ISessionAnalyticsSdk() = default;

    virtual void Start(const std::string& apiKey, const Options& options) = 0;
    virtual void SetVersionName(const std::string& version) = 0;
};

class IAppPlatformAnalyticsSdk {
public:
    using DependencyCallback = std::function<void(bool isAvailable, const std::string& statusName)>;

    virtual ~IAppPlatformAnalyticsSdk() = default;

    virtual void CheckDependencies(DependencyCallback onChecked) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

class ISocialNetworkSdk {
public:
    struct Options {
        std::string appId{};
        bool cookie = false;
        bool logging = false;
        bool status = false;
        bool webPluginMarkup = false;
        bool frictionlessRequests = false;
        std::string locale{};
    };

    virtual ~ISocialNetworkSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onHide` runs with false when the SDK covers the game and with true when the game shows again.
    virtual void Init(const Options& options, std::function<void(bool isGameShown)> onHide,
                      std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    // The link is empty when there is none.
    virtual void FetchDeferredAppLink(std::function<void(const std::string& link)> onResult) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Json& parameters) = 0;
};

// Hears from the attribution SDK where the install came from. The data is JSON text.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;

    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& /*error*/) {}
    virtual void OnAppOpenAttribution(const std::string& /*attributionData*/) {}
    virtual void OnAppOpenAttributionFailure(const std::string& /*error*/) {}
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual std::string DeviceId() const = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    // The listener is called only while its owner lives.
    virtual void Init(const std::string& developerKey, const std::string& appId, Owner owner,
                      IConversionListener& listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
};

}  // namespace kelvario
