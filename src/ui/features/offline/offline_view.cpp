/*
 * Shows the pending offline reward and pays it once, multiplied after a rewarded ad and plain
 * otherwise. RefreshData() copies the amount and the time from the player, and RefreshUI() draws
 * from those copies. Payment goes through GetOfflineRewards(), which sets the copied amount to 0,
 * so the buttons can pay and then close although OnClose() pays too.
 */
#include "ui/features/offline/offline_view.h"

#include <fmt/core.h>

#include "data/collection_util.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/effects/animation_extension.h"
#include "game/screen_links.h"
#include "services/ads/ads_show_component.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/widgets/progress_animation.h"
#include "ui/widgets/screen_fitting.h"
#include "util/text/double_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

constexpr int kBaseAdMultiple = 3;
constexpr int kWholeMultipleFontSize = 82;
constexpr int kLongMultipleFontSize = 75;
constexpr int kPlainCoinLevel = 2;
constexpr int kMultipliedCoinLevel = 3;

// The collection's buff can turn the base of 3 into a fraction. The button's text and the payment
// both use this result.
float AdMultiple() {
    return CollectionUtil::BuffValue(kBaseAdMultiple, TypeOfCollection::OfflineAdMultipleUp);
}

}  // namespace

KV_REGISTER_COMPONENT(OfflineView);

void OfflineView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, claimX2Btn);
    KV_FIELD(fields, rewardTxt);
    KV_FIELD(fields, timeTxt);
    KV_FIELD(fields, txtAdBtn);
    KV_FIELD(fields, progressAnimation);
}

void OfflineView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, &OfflineView::ClaimPlain);
    claimX2Btn->onClick.Connect(this, &OfflineView::WatchAd);
    Screens().RefreshOfflineView.Bind(this, [this] { RefreshView(); });
}

void OfflineView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    RefreshView();
    FitScreen::FitView(Object());
    BehaviorTrackerUtil::TrackShowOfflinePageEvent(_offlineRewardCount, _offlineTime);
}

void OfflineView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // A shut-down pays nothing. After a claim the amount is already 0, so this pays only when the
    // page was closed in some other way.
    if (!isShutdown) {
        GetOfflineRewards(false);
    }
}

void OfflineView::RefreshView() {
    RefreshData();
    RefreshUI();
}

void OfflineView::RefreshData() {
    _offlineTime = Player().GetTotalOfflineTime(false);
    _offlineRewardCount = Player().GetOfflineRewardCount(false);
}

void OfflineView::RefreshUI() {
    const float multiple = AdMultiple();
    // A whole multiple such as 3 is short and gets size 82; one such as 3.5 needs more characters
    // and gets 75.
    const int fontSize = multiple == std::floor(multiple) ? kWholeMultipleFontSize : kLongMultipleFontSize;
    txtAdBtn->SetText(fmt::format("CLAIM <size={}><color=#FFB627>x{}", fontSize, multiple));
    rewardTxt->SetText(DoubleExtension::MinifyFormat(_offlineRewardCount));

    // Turned into double before dividing: 7200 of 28800 fills 0.25 of the bar, where whole-number
    // division would give 0.
    const auto away = static_cast<double>(_offlineTime);
    const auto longest = static_cast<double>(Player().GetOfflineMaxTime());
    timeTxt->SetText(TimeUtils::GetOfflineTimeFormat(away) + "/" + TimeUtils::GetOfflineTimeFormat(longest));
    progressAnimation->Set(away / longest, false, true);
}

void OfflineView::GetOfflineRewards(bool isDouble) {
    if (_offlineRewardCount == 0) {
        return;
    }
    // The amount is taken out before it is paid. With 500 pending and a multiple of 3 the ad pays
    // 1500, and the call that follows from OnClose() finds 0 and returns.
    const double amount = std::exchange(_offlineRewardCount, 0) * (isDouble ? AdMultiple() : 1);
    Log::Warning("OfflineReward: {}!", amount);
    Player().ClaimOfflineReward(amount);
    AnimationExtension::GetCashAnimation(amount, isDouble ? kMultipliedCoinLevel : kPlainCoinLevel,
                                         EffectLayer::kForms);
    BehaviorTrackerUtil::TrackClaimOfflineIncomeEvent(isDouble, amount, _offlineTime);
}

void OfflineView::ClaimPlain() {
    // Tracked before paying, since the payment sets the amount to 0 and the event would report
    // that.
    BehaviorTrackerUtil::TrackClickOfflinePageEvent("close", _offlineRewardCount, _offlineTime);
    GetOfflineRewards(false);
    Close();
}

void OfflineView::WatchAd() {
    BehaviorTrackerUtil::TrackClickOfflinePageEvent("claim_x2", _offlineRewardCount, _offlineTime);
    GameComponentCenter::AdsShow->ShowRewardedAd(AdPlacement::kOfflineX2,
                                                 [page = Handle<OfflineView>(this)](bool isEarned, bool) {
                                                     // The page may be gone when the ad ends, so the
                                                     // callback holds a handle and tests it. If the ad
                                                     // was not earned, the page stays open with the
                                                     // reward still pending.
                                                     if (isEarned && page) {
                                                         page->GetOfflineRewards(true);
                                                         page->Close();
                                                     }
                                                 });
}

}  // namespace kelvario
