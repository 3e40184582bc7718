#pragma once

#include "services/ads/ad_mediation_sdk.h"

#include <array>

namespace kelvario {

// The ad-mediation SDK's stand-in. Its ads are all the same placeholder sheet, and they load within a frame.
class LocalAds final : public IAdMediationSdk, public Tracked {
public:
    // What a real SDK does on a bad day, for tests to ask for.
    struct Behaviour {
        bool failsToStart = false;
        bool hasFill = true;
        bool failsToDisplay = false;
        // The video pays more, so the game prefers it.
        double rewardedRevenue = 0.02;
        double interstitialRevenue = 0.01;
    };

    Behaviour behaviour;

    // Lets the loaded ads go stale without a word, as real ones do after a while.
    void ExpireAds();

    void SetInitializedListener(Owner owner, std::function<void(bool isSuccess)> listener) override;
    void SetSdkKey(const std::string& key) override { m_HasKey = !key.empty(); }
    void InitializeSdk() override;
    void SetUnitListener(AdKind kind, Owner owner, UnitListener listener) override;
    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) const override;
    void Show(AdKind kind, const std::string& unitId) override;

private:
    struct Unit {
        Owner owner;
        UnitListener listener;
        AdDetails ad;
        bool isReady = false;
    };

    Unit& UnitOf(AdKind kind) { return m_Units.at(static_cast<std::size_t>(kind)); }
    void FinishLoading(AdKind kind, const std::string& unitId);
    void OpenSheet(AdKind kind);
    void Report(AdKind kind, AdEvent event);

    std::array<Unit, 2> m_Units;
    Owner m_InitializedOwner;
    std::function<void(bool)> m_OnInitialized;
    bool m_HasKey = false;
};

}  // namespace kelvario
