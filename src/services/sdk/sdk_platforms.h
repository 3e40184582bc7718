#pragma once

#include <memory>

namespace kelvario {

class IAdMediationSdk;
class IAppPlatformAnalyticsSdk;
class IAttributionSdk;
class ICrashReporterSdk;
class IGameAnalyticsSdk;
class ISessionAnalyticsSdk;
class ISocialNetworkSdk;
class IStorePlatform;
class JavaBridge;

// The outside SDKs of this build. The application plugs them in before the first scene is made; one that a build
// leaves out stays null, and the game goes without it.
struct SdkPlatforms {
    std::shared_ptr<ICrashReporterSdk> CrashReporter;
    std::shared_ptr<IGameAnalyticsSdk> GameAnalytics;
    std::shared_ptr<ISessionAnalyticsSdk> SessionAnalytics;
    std::shared_ptr<IAppPlatformAnalyticsSdk> AppPlatformAnalytics;
    std::shared_ptr<ISocialNetworkSdk> SocialNetwork;
    std::shared_ptr<IAttributionSdk> Attribution;
    std::shared_ptr<IAdMediationSdk> AdMediation;
    std::shared_ptr<IStorePlatform> Store;
    // With it the publisher's facades call the publisher's Java libraries, without it their in-process forms.
    std::shared_ptr<JavaBridge> Java;
};

SdkPlatforms& Sdks();

}  // namespace kelvario
