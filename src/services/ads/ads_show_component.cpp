/*
 * Keeps a rewarded and an interstitial ad loaded through the mediation SDK and shows the one that
 * pays more. Init asks the SDK to start, and a successful start attaches a listener to each
 * configured unit and loads it. From then on the SDK's events drive the work: a load records the
 * price, the end of a show loads the next ad, and a reward or a failure answers the caller. Both
 * units share one placement, one callback and one running flag, so only one ad may run at a time.
 */
#include "services/ads/ads_show_component.h"

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/guarded.h"
#include "framework/config/config_component.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_events.h"
#include "game/user_log_data_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/publisher/qn_logger_sdk.h"
#include "services/sdk/logger_utils.h"
#include "services/sdk/sdk_platforms.h"
#include "util/time/time_utils.h"

#include <algorithm>
#include <utility>

namespace kelvario {
namespace {

constexpr Vec2 kTipPosition{0, 1};
constexpr int kTipFontSize = 64;
constexpr int kTipLayer = 9999;

void ShowSpinner(const void* sender, bool isShown) {
    GameComponentCenter::Event->FireNow(sender, ShowLoadingEventArgs::Create(isShown));
}

void LogImpression(const AdDetails& ad) {
    QNLoggerSDK::Instance().LogAdImpression(
        {QNLoggerSDK::ReformMaxAdFormat(ad.format), ad.unitId, ad.networkName, ad.networkPlacement, ad.revenue, "USD"});
}

void CountWatchedAd(double revenue) {
    SettingComponent& settings = *GameComponentCenter::Setting;
    const double best = settings.GetDouble(Constant::UserGameData::UserHistoryTopEcpm, 0);
    settings.SetDouble(Constant::UserGameData::UserHistoryTopEcpm, std::max(best, revenue));

    UserLogDataComponent& playLog = *GameComponentCenter::Log;
    playLog.VideoTimesLife.Add();
    playLog.VideoTimesMap.Add();
    ++playLog.videoTimesLaunch;
}

}  // namespace

KV_REGISTER_COMPONENT(AdsShowComponent);

void AdsShowComponent::Init() {
    const ConfigComponent& config = *GameComponentCenter::Config;
    m_Video.id = config.GetString(Constant::DefaultConfig::MaxVideoId, "");
    m_Interstitial.id = config.GetString(Constant::DefaultConfig::MaxInterstitialId, "");
    // Without an SDK no unit ever gets a price, so each request ends in the tip and a false
    // answer.
    if (const auto& sdk = Sdks().AdMediation) {
        sdk->SetInitializedListener(this, [this](bool isSuccess) { OnSdkInitialized(isSuccess); });
        sdk->SetSdkKey(config.GetString(Constant::DefaultConfig::MaxApiKey, ""));
        sdk->InitializeSdk();
    }
}

void AdsShowComponent::OnSdkInitialized(bool isSuccess) {
    for (AdUnit* unit : {&m_Video, &m_Interstitial}) {
        // A unit without a configured id gets no listener and no load. Its price stays empty, so
        // it is never picked.
        if (isSuccess && !unit->id.empty()) {
            const auto listener = [this, unit](AdEvent event, const AdDetails& ad) { OnAdEvent(*unit, event, ad); };
            Sdks().AdMediation->SetUnitListener(unit->kind, this, listener);
            Load(*unit);
        }
    }
}

bool AdsShowComponent::IsReady(const AdUnit& unit) {
    return Sdks().AdMediation && Sdks().AdMediation->IsReady(unit.kind, unit.id);
}

void AdsShowComponent::Load(AdUnit& unit) {
    unit.lastLoadTime = TimeUtils::GetCurrentUTSeconds();
    Sdks().AdMediation->Load(unit.kind, unit.id);
}

double AdsShowComponent::GetEcpm(std::string_view adUnitId) const {
    for (const AdUnit* unit : {&m_Video, &m_Interstitial}) {
        if (unit->id == adUnitId) {
            return unit->revenue.value_or(0);
        }
    }
    return 0;
}

AdsShowComponent::AdUnit* AdsShowComponent::BestLoadedUnit() {
    // An empty optional compares as less than any value, so even an ad priced at 0 beats a unit
    // that holds none. With 0.012 for the video and 0.02 for the interstitial, the interstitial
    // wins. On a tie the video is taken, and when both are empty the result is null.
    AdUnit& best = m_Interstitial.revenue > m_Video.revenue ? m_Interstitial : m_Video;
    return best.revenue ? &best : nullptr;
}

void AdsShowComponent::ShowRewardedAd(std::string_view showPlace, Callback callback) {
    // A request that comes while an ad is running must leave that ad's placement and callback alone.
    if (!_isVideoShow) {
        AdUnit* unit = BestLoadedUnit();
        if (unit != nullptr && IsReady(*unit)) {
            _showPlace = showPlace;
            _callback = std::move(callback);
            Show(*unit);
            return;
        }
        if (unit != nullptr) {
            // A price is on record but the SDK has no ad ready, so the price is dropped before
            // reloading. If it stayed, the next request could pick this unit again and pass over
            // the other one.
            unit->revenue.reset();
            Load(*unit);
        }
        AnimationExtension::ShowTip("Loading ads. Please try later.", kTipPosition, kTipFontSize, kTipLayer);
    }
    if (callback) {
        callback(false, false);
    }
}

void AdsShowComponent::Show(AdUnit& unit) {
    // Tracked before the price is cleared: the event reads this unit's revenue directly and again
    // through GetEcpm, which would report 0 afterwards.
    BehaviorTrackerUtil::TrackImgVideoEvent(_showPlace, *unit.revenue, unit.type, GetEcpm(m_Video.id),
                                            GetEcpm(m_Interstitial.id));
    unit.revenue.reset();
    ShowSpinner(this, true);
    _isVideoShow = true;
    Sdks().AdMediation->Show(unit.kind, unit.id);
}

void AdsShowComponent::OnAdEvent(AdUnit& unit, AdEvent event, const AdDetails& ad) {
    switch (event) {
        case AdEvent::Loaded:
            unit.revenue = ad.revenue;
            BehaviorTrackerUtil::TrackFillAdEvent(
                static_cast<double>(TimeUtils::GetCurrentUTSeconds() - unit.lastLoadTime), unit.type);
            break;
        case AdEvent::LoadFailed:
            Load(unit);
            break;
        case AdEvent::Displayed:
            ShowSpinner(this, false);
            break;
        case AdEvent::DisplayFailed:
            // The running flag is cleared before the callback runs, so a callback that asks for
            // another ad is not refused because of this one.
            EndShow(unit);
            Answer(false);
            break;
        case AdEvent::RevenuePaid:
            LogImpression(ad);
            break;
        case AdEvent::RewardReceived:
            // The reward arrives before Hidden, so the callback runs while the video still counts
            // as running. Hidden then clears the flag and loads the next ad.
            CompleteAd(unit, ad.revenue);
            break;
        case AdEvent::Hidden:
            EndShow(unit);
            // An interstitial has no reward of its own, so closing it counts as having watched it.
            if (unit.kind == AdKind::Interstitial) {
                CompleteAd(unit, ad.revenue);
            }
            break;
    }
}

void AdsShowComponent::EndShow(AdUnit& unit) {
    ShowSpinner(this, false);
    _isVideoShow = false;
    Load(unit);
}

void AdsShowComponent::CompleteAd(const AdUnit& unit, double revenue) {
    CountWatchedAd(revenue);
    if (unit.kind == AdKind::Rewarded) {
        LoggerUtils::AFLogCustomCpeEvent();
        BehaviorTrackerUtil::TrackCompleteVideoEvent(_showPlace, revenue, unit.type);
    } else {
        BehaviorTrackerUtil::TrackCompleteVideoEvent(_showPlace, revenue, unit.type);
        LoggerUtils::AFLogCustomCpeEvent();
    }
    Answer(true);
    GameComponentCenter::Event->FireNow(this, AdsCompleteEventArgs::Create());
}

void AdsShowComponent::Answer(bool isEarned) {
    // The callback is taken out of the member before it is called. It therefore runs once at most,
    // and if it starts a new request, the callback stored by that request is not wiped when this
    // call returns.
    if (const Callback callback = std::exchange(_callback, nullptr)) {
        Guarded([&] { callback(isEarned, isEarned && Player().GetTotalOfflineTime(false) > 0); });
    }
}

}  // namespace kelvario
