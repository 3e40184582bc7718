#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <string>

namespace kelvario {

enum class AdKind { Rewarded, Interstitial };

// What an ad unit reports. A shown ad runs Displayed, RevenuePaid, RewardReceived (a rewarded ad that was watched to
// its end) and Hidden, or DisplayFailed alone.
enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, RevenuePaid, RewardReceived, Hidden };

struct AdDetails {
    std::string unitId{};
    // The SDK's own name of the format: "REWARDED" or "INTER".
    std::string format{};
    std::string networkName{};
    std::string networkPlacement{};
    // US dollars for one impression.
    double revenue = 0;
};

// What the game asks of an ad-mediation SDK. Callbacks arrive on the main thread, in a later frame than the call
// that causes them, and only while their owner lives.
class IAdMediationSdk {
public:
    using UnitListener = std::function<void(AdEvent, const AdDetails&)>;

    virtual ~IAdMediationSdk() = default;

    virtual void SetInitializedListener(Owner owner, std::function<void(bool isSuccess)> listener) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;

    virtual void SetUnitListener(AdKind kind, Owner owner, UnitListener listener) = 0;
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;
};

}  // namespace kelvario
