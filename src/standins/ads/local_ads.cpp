/*
 * Plays the ad SDK's part with a placeholder sheet, keeping one Unit per AdKind. Load fills the
 * unit in a posted call, Show uses it up and opens the sheet, and the sheet's end reports the
 * reward and the closing. Outcomes reach the game through Report, which posts them to the unit's
 * listener. The behaviour switches decide which steps fail.
 */
#include "standins/ads/local_ads.h"

#include "engine/core/assets.h"
#include "engine/core/guarded.h"
#include "engine/core/main_thread.h"
#include "engine/scene/object_template.h"
#include "standins/ads/ad_sheet.h"

#include <utility>

namespace kelvario {

void LocalAds::ExpireAds() {
    for (Unit& unit : m_Units) {
        // No event is reported, so the game can notice this only through IsReady or a failed Show.
        unit.isReady = false;
    }
}

void LocalAds::SetInitializedListener(Owner owner, std::function<void(bool)> listener) {
    m_InitializedOwner = std::move(owner);
    m_OnInitialized = std::move(listener);
}

void LocalAds::InitializeSdk() {
    // The listener must be set before this call, or nothing is posted. The result is fixed now:
    // true needs a non-empty key and failsToStart off.
    if (m_OnInitialized) {
        MainThread::Post(m_InitializedOwner, std::bind_front(m_OnInitialized, m_HasKey && !behaviour.failsToStart));
    }
}

void LocalAds::SetUnitListener(AdKind kind, Owner owner, UnitListener listener) {
    UnitOf(kind).owner = std::move(owner);
    UnitOf(kind).listener = std::move(listener);
}

void LocalAds::Load(AdKind kind, const std::string& unitId) {
    MainThread::Post(this, [this, kind, unitId] { FinishLoading(kind, unitId); });
}

void LocalAds::FinishLoading(AdKind kind, const std::string& unitId) {
    const bool isRewarded = kind == AdKind::Rewarded;
    UnitOf(kind).ad = {
        .unitId = unitId,
        .format = isRewarded ? "REWARDED" : "INTER",
        .networkName = "local",
        .networkPlacement = "placeholder",
        .revenue = isRewarded ? behaviour.rewardedRevenue : behaviour.interstitialRevenue,
    };
    // hasFill is read when loading finishes, not when Load is called. isReady is set before the
    // event is posted, so a listener that asks at once gets the matching answer.
    UnitOf(kind).isReady = behaviour.hasFill;
    Report(kind, behaviour.hasFill ? AdEvent::Loaded : AdEvent::LoadFailed);
}

bool LocalAds::IsReady(AdKind kind, const std::string& unitId) const {
    const Unit& unit = m_Units.at(static_cast<std::size_t>(kind));
    // One unit holds one ad, so loading a second id of the same kind makes the first no longer
    // ready.
    return unit.isReady && unit.ad.unitId == unitId;
}

void LocalAds::Show(AdKind kind, const std::string& unitId) {
    const bool canShow = IsReady(kind, unitId) && !behaviour.failsToDisplay;
    // The ad is spent even when showing fails, and a new Load is needed. canShow has to be worked
    // out first, as it reads this flag.
    UnitOf(kind).isReady = false;
    if (canShow && Guarded([&] { OpenSheet(kind); })) {
        // Reported only after the sheet has opened, so Displayed and RevenuePaid are posted ahead
        // of anything the sheet's end reports.
        Report(kind, AdEvent::Displayed);
        Report(kind, AdEvent::RevenuePaid);
    } else {
        Report(kind, AdEvent::DisplayFailed);
    }
}

void LocalAds::OpenSheet(AdKind kind) {
    SceneObject& sheet = Instantiate(*Assets::LoadNamed<ObjectTemplate>("StandIns/AdSheet"));
    sheet.GetComponent<AdSheet>()->onEnded.Connect(this, [this, kind](bool wasWatched) {
        // A reward needs a rewarded ad watched to its end. It is posted before Hidden, so it is
        // known by the time the game hears of the closing.
        if (wasWatched && kind == AdKind::Rewarded) {
            Report(kind, AdEvent::RewardReceived);
        }
        Report(kind, AdEvent::Hidden);
    });
}

void LocalAds::Report(AdKind kind, AdEvent event) {
    const Unit& unit = UnitOf(kind);
    if (unit.listener) {
        // The event and the ad's details are copied into the call, so a later Load cannot change
        // what the listener receives.
        MainThread::Post(unit.owner, std::bind_front(unit.listener, event, unit.ad));
    }
}

}  // namespace kelvario
