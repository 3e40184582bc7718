/*
 * Runs the page that offers a special gift for a watched ad. An earned ad goes from WatchAd to
 * PaySpecial, which marks the ad as watched, pays and closes the page. OnClose pays the normal
 * reward if that mark is not set, then calls whoever opened the page. m_UnpaidGift ties a pending
 * ad to the gift it was started for.
 */
#include "ui/main/special_gift_view.h"

#include <fmt/core.h>

#include "engine/core/run_state.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/event/event_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "util/safe_invoke.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

// Lives in the run state and not in the page, so HasWatchAd can answer without one.
struct LastSpecialGift {
    bool hasWatchAd = false;
};

}  // namespace

KV_REGISTER_COMPONENT(SpecialGiftView);

bool SpecialGiftView::HasWatchAd() {
    return RunState<LastSpecialGift>().hasWatchAd;
}

void SpecialGiftView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, watchAdBtn);
    KV_FIELD(fields, _txtReward);
    KV_FIELD(fields, _txtMulti);
}

void SpecialGiftView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, [this] { Close(); });
    watchAdBtn->onClick.Connect(this, &SpecialGiftView::WatchAd);
}

void SpecialGiftView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    const double reward = DonationRewards::Special();
    const int multiple = DonationRewards::Model().multiple;
    BehaviorTrackerUtil::TrackShowSpecialGiftPageEvent(reward, multiple);
    if (const auto* onClose = std::any_cast<DonationEnded>(&userData)) {
        _onClose = *onClose;
    }
    // A mark left from the last gift would make OnClose skip the normal reward for this one.
    RunState<LastSpecialGift>().hasWatchAd = false;
    _txtReward->SetText(DoubleExtension::MinifyFormat(reward));
    _txtMulti->SetText(fmt::format("x{} <size=86>value!!", multiple));
}

void SpecialGiftView::WatchAd() {
    // Taken before the ad starts, so the amount paid is the one the click was tracked with.
    const double reward = DonationRewards::Special();
    BehaviorTrackerUtil::TrackClickSpecialGiftPageEvent("claim", reward, DonationRewards::Model().multiple);
    // The ad answers later. If the page has closed by then, OnClose has renewed the lifetime and
    // paid, and this copy is no longer alive, so the gift is not paid twice.
    const Owner gift = m_UnpaidGift;
    GameComponentCenter::AdsShow->ShowRewardedAd(AdPlacement::kSpecialGift, [this, gift, reward](bool isEarned, bool) {
        if (isEarned && gift.IsAlive()) {
            PaySpecial(reward);
        }
    });
}

void SpecialGiftView::PaySpecial(double reward) {
    // Must be set before Close, because OnClose reads it to decide on the normal reward.
    RunState<LastSpecialGift>().hasWatchAd = true;
    DonationRewards::Pay(reward, 2);
    BehaviorTrackerUtil::TrackClaimSpecialGiftEvent(reward, DonationRewards::Model().multiple);
    GameComponentCenter::Event->Fire(this, CatchGiftEventArgs::Create());
    Close();
}

void SpecialGiftView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // Done even on shutdown, so that an ad still running cannot pay into a closed page.
    m_UnpaidGift.Renew();
    if (isShutdown) {
        return;
    }
    if (!HasWatchAd()) {
        const double reward = DonationRewards::Normal();
        DonationRewards::Pay(reward, 1);
        BehaviorTrackerUtil::TrackClickSpecialGiftPageEvent("close", DonationRewards::Special(),
                                                            DonationRewards::Model().multiple);
        BehaviorTrackerUtil::TrackClaimFlyingGiftEvent(reward);
    }
    // Emptied before the call, so it runs once per opening, and a callback that opens the next
    // gift does not have its own successor wiped.
    SafeInvoke(std::exchange(_onClose, nullptr));
}

}  // namespace kelvario
