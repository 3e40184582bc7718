#pragma once

#include "framework/base/framework_component.h"
#include "services/ads/ad_mediation_sdk.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvario {

// Where an ad is asked for, as the analytics name it.
namespace AdPlacement {
inline constexpr std::string_view kIdleX2 = "idle_x2";
inline constexpr std::string_view kTapX2 = "tap_x2";
inline constexpr std::string_view kGiftCash = "gift_cash";
inline constexpr std::string_view kGiftGold = "gift_gold";
inline constexpr std::string_view kSpecialGift = "special_gift";
inline constexpr std::string_view kOfflineX2 = "offline_x2";
inline constexpr std::string_view kDailyChest = "daily_chest";
inline constexpr std::string_view kUnlimitedEnergy = "unlimited_energy";
}  // namespace AdPlacement

// The one way to show an ad. It keeps a rewarded video and an interstitial loaded, and shows whichever pays more.
class AdsShowComponent final : public FrameworkComponent {
public:
    // `isOfflinePending` says that the offline page comes up after the ad.
    using Callback = std::function<void(bool isEarned, bool isOfflinePending)>;

    void Init();

    // Calls back at most once: with true when the reward is earned, with false (perhaps at once) when no ad could be
    // shown, and not at all when the player closes a video early. The callback may outlive the screen that asked.
    void ShowRewardedAd(std::string_view showPlace, Callback callback);

    bool IsAdReady() const { return IsVideoReady() || IsInterstitialReady(); }
    bool IsVideoReady() const { return IsReady(m_Video); }
    bool IsInterstitialReady() const { return IsReady(m_Interstitial); }
    // What the unit's loaded ad pays; 0 when it holds none.
    double GetEcpm(std::string_view adUnitId) const;

private:
    struct AdUnit {
        AdKind kind;
        // As the analytics name it.
        std::string_view type;
        std::string id{};
        std::int64_t lastLoadTime = 0;
        // Set while the unit holds a loaded ad that has not been used.
        std::optional<double> revenue{};
    };

    static bool IsReady(const AdUnit& unit);
    static void Load(AdUnit& unit);
    void OnSdkInitialized(bool isSuccess);
    AdUnit* BestLoadedUnit();
    void Show(AdUnit& unit);
    void OnAdEvent(AdUnit& unit, AdEvent event, const AdDetails& ad);
    void EndShow(AdUnit& unit);
    void CompleteAd(const AdUnit& unit, double revenue);
    void Answer(bool isEarned);

    AdUnit m_Video{AdKind::Rewarded, "video"};
    AdUnit m_Interstitial{AdKind::Interstitial, "interstitial"};
    bool _isVideoShow = false;
    std::string _showPlace;
    Callback _callback;
};

}  // namespace kelvario
