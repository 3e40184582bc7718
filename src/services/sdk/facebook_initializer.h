#pragma once

#include <string>

namespace kelvario {

struct IAPInfo;

// The adapter of the social-network SDK. Making one with an app id starts the SDK; it need not be kept afterwards.
// In a build without that SDK every operation does nothing.
class FacebookInitializer {
public:
    explicit FacebookInitializer(std::string facebookId);

    static void InitFbSdk(const std::string& facebookId);
    static void TrackAppEvent(const std::string& eventName);
    static void LogPurchase(const IAPInfo& info);

private:
    static void InitCallback();
    static void DeepLinkCallback(const std::string& link);
    static void Activate();

    std::string _facebookId;
};

}  // namespace kelvario
