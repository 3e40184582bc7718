/*
 * Offers energy in return for a watched ad. OnOpen either shows the time to be won or closes the
 * page when there is no offer. WatchAd starts the ad and leaves the rest to a callback, which
 * grants the energy through GrantEnergy only if the ad reports success. The page may be gone by
 * then, so the grant does not depend on it.
 */
#include "ui/features/energy/unlimited_energy_ad_view.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/data_enums.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/energy/unlimited_energy_offer.h"

namespace kelvario {
namespace {

constexpr int kSecondsPerMinute = 60;

// The terms are read again when the ad has been watched: a new configuration may have arrived meanwhile.
void GrantEnergy() {
    if (!UnlimitedEnergyOffer::IsOffered()) {
        return;
    }
    // The mark is stored before the drink starts, so that code reacting to the start already finds
    // it.
    GameComponentCenter::Setting->SetBool(Constant::UserGameData::UserAdEnergy(), true);
    Player().UseTimeTool(static_cast<int>(EnumTools::EnergyDrink), UnlimitedEnergyOffer::Duration());
}

}  // namespace

KV_REGISTER_COMPONENT(UnlimitedEnergyAdView);

void UnlimitedEnergyAdView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnClose);
    KV_FIELD(fields, _btnAd);
    KV_FIELD(fields, _txtTime);
}

void UnlimitedEnergyAdView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    // The buttons are connected here and not in OnOpen, so that opening the page again adds no
    // second set of handlers.
    _btnClose->onClick.Connect(this, &UnlimitedEnergyAdView::ClosePage);
    _btnAd->onClick.Connect(this, &UnlimitedEnergyAdView::WatchAd);
}

void UnlimitedEnergyAdView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // Returning right after Close keeps a page without an offer from being counted as shown.
    if (!UnlimitedEnergyOffer::IsOffered()) {
        Close();
        return;
    }
    // Whole minutes, rounded down: 1800 seconds read "+ 30 Min", and 90 seconds read "+ 1 Min".
    _txtTime->SetText(fmt::format("+ {} Min", UnlimitedEnergyOffer::Duration() / kSecondsPerMinute));
    BehaviorTrackerUtil::TrackShowEnergyPageEvent();
}

void UnlimitedEnergyAdView::ClosePage() {
    BehaviorTrackerUtil::TrackClickEnergyPageEvent("close");
    Close();
}

void UnlimitedEnergyAdView::WatchAd() {
    GameComponentCenter::AdsShow->ShowRewardedAd(AdPlacement::kUnlimitedEnergy,
                                                 [page = Handle<UnlimitedEnergyAdView>(this)](bool result, bool) {
                                                     // The page is held by a handle and tested before
                                                     // use, since it may be destroyed while the ad runs.
                                                     // A failed ad changes nothing and leaves the page
                                                     // open for another try.
                                                     if (!result) {
                                                         return;
                                                     }
                                                     GrantEnergy();
                                                     BehaviorTrackerUtil::TrackClickEnergyPageEvent("add");
                                                     if (page) {
                                                         page->Close();
                                                     }
                                                 });
}

}  // namespace kelvario
