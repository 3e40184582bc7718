/*
 * Draws the bank's progress and sells its content through the store. OnOpen() records why the page
 * was opened, looks up the product and then calls SetUI(), which derives the display from that
 * product and the player's current figures. The purchase button hands the product to the store,
 * and a success ends in GrantPurchase(), which needs nothing of the page. Openings and clicks are
 * reported with the bank's state and saved amount at that moment.
 */
#include "ui/features/pig_bank/pig_bank_purchase_view.h"

#include <array>

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/offers/iap_component.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

// The bar runs from -kHalfBar to kHalfBar.
constexpr float kHalfBar = 360;
constexpr float kRaysTurnSeconds = 6;
constexpr std::string_view kFrom = "PigBankPurchaseView";

// Each of these is indexed by StateOfPigBank.
constexpr std::array kStatus{"unavailable", "available", "full"};
// The numbers in these names run against the index: index 0 plays 03, and index 2, the full bank,
// plays 01.
constexpr std::array kPageStates{"jinzhu_libao03", "jinzhu_libao02", "jinzhu_libao01"};

// A new state needs an entry in both arrays above, because at() throws for an index past the end.
std::size_t Index(StateOfPigBank state) {
    return static_cast<std::size_t>(state);
}

std::string BullionText(int count) {
    return fmt::format("<sprite index=1> {0}", count);
}

// The bank is paid for, so it is emptied into the purse even when the page has gone meanwhile.
void GrantPurchase() {
    // Read before PurchasePigBank() empties the bank, or the success page would be told the wrong
    // amount.
    const int count = Player().PigBankSavedBullion();
    Player().PurchasePigBank();
    UIExtension::OpenUIForm(EnumUIForm::PigBankSuccessView, count);
}

}  // namespace

KV_REGISTER_COMPONENT(PigBankPurchaseView);

void PigBankPurchaseView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _txtCurPrice);
    KV_FIELD(fields, _txtMiddlePrice);
    KV_FIELD(fields, _txtFinalPrice);
    KV_FIELD(fields, _txtDes);
    KV_FIELD(fields, _txtPrice);
    KV_FIELD(fields, _imgProgress);
    KV_FIELD(fields, _imgGold);
    KV_FIELD(fields, _tsfMiddleBubble);
    KV_FIELD(fields, _btnPurchase);
    KV_FIELD(fields, _btnClose);
    KV_FIELD(fields, _anim);
    KV_FIELD(fields, _tsfRays);
}

void PigBankPurchaseView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnClose->onClick.Connect(this, &PigBankPurchaseView::OnClickClose);
    _btnPurchase->onClick.Connect(this, &PigBankPurchaseView::OnClickPurchase);
    // Each loop adds a further -360 degrees to the angle reached, and the linear easing keeps the
    // speed even from one loop to the next.
    _dtRotate = Tweens::Rotate(_tsfRays, -360, kRaysTurnSeconds)
                    .SetEase(Ease::Linear)
                    .SetLoops(Tween::kForever)
                    .SetRelative()
                    .SetUnscaled();
    // Stands still until SetUI() finds a full bank.
    _dtRotate.Pause();
}

void PigBankPurchaseView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when anything but a std::string
    // was passed, a string literal included; the page then still opens.
    if (const auto* from = std::any_cast<std::string>(&userData)) {
        _from = *from;
    } else {
        Log::Error("open pig bank without from!");
    }
    // Any opening counts, also a tap on the icon: it clears the automatic pop-up and stores the
    // present time as that of the last one.
    Player().SetPigBankAutoPopup(false);
    GameComponentCenter::Setting->SetLong(Constant::UserGameData::UserPigBankLastPopupTime,
                                          TimeUtils::GetCurrentLocalSeconds());
    const auto& plan = RemoteConfigCache::Instance().Config()->game_config.pig_bank_model;
    // Without a plan there is no product: the button then reads "Buy", and a click goes no further
    // than the tracking.
    _iapInfo = plan ? GameComponentCenter::IAP->GetIapInfo(plan->sku) : nullptr;
    SetUI();
    const auto& pinned = Player().PigBankModel();
    BehaviorTrackerUtil::TrackShowPigBankPage(pinned ? pinned->plan_name : "", Player().PigBankSavedBullion(), _from,
                                              kStatus.at(Index(Player().PigBankState())));
}

void PigBankPurchaseView::SetUI() {
    const StateOfPigBank state = Player().PigBankState();
    const int saved = Player().PigBankSavedBullion();
    const int full = Player().PigBankBullionLimit();
    const int canBuy = Player().PigBankBullionCanBuy();
    const bool isFull = state == StateOfPigBank::Full;

    const bool isInteractable = state != StateOfPigBank::CannotBuy;
    _btnPurchase->SetInteractable(isInteractable);
    SpriteLoader::SetSprite(_btnPurchase->Object().GetComponent<Image>(), "Common",
                            isInteractable ? "Common_BtnGreen" : "Common_BtnGray");
    _txtPrice->SetText(_iapInfo ? "$ " + Numbers::General(_iapInfo->price) : "Buy");

    // 150 saved of 600 fills a quarter. The check avoids dividing by a limit of 0.
    const float share = full > 0 ? static_cast<float>(saved) / static_cast<float>(full) : 0;
    _imgProgress->SetFillAmount(share);
    _imgGold->SetFillAmount(share);
    // Maps 0 to full onto -360 to 360: with a limit of 600, an amount of 300 lands at 300 * 720 /
    // 600 - 360 = 0, the middle, and 150 at -180.
    const float middleX =
        full > 0 ? static_cast<float>(canBuy) * 2 * kHalfBar / static_cast<float>(full) - kHalfBar : -kHalfBar;
    _tsfMiddleBubble->SetLocalPosition({middleX, _tsfMiddleBubble->LocalPosition().y});

    _txtCurPrice->SetText(isFull ? "FULL!!" : std::to_string(saved));
    _txtFinalPrice->SetText(BullionText(full));
    _txtMiddlePrice->SetText(BullionText(canBuy));
    _txtDes->SetText(isFull
                         ? "The piggy bank is full! Hurry up to buy\nit at a great price!"
                         : fmt::format("Collect <sprite index=1> {0} to get the piggy bank\nat a great price!", full));

    _anim->Play(kPageStates.at(Index(state)));
    // Set both ways, since the rays may still be turning from an earlier call that found the bank
    // full.
    if (isFull) {
        _dtRotate.Play();
    } else {
        _dtRotate.Pause();
    }
}

void PigBankPurchaseView::Track(std::string_view action) const {
    const auto& pinned = Player().PigBankModel();
    BehaviorTrackerUtil::TrackClickPigBankPage(pinned ? pinned->plan_name : "", Player().PigBankSavedBullion(), _from,
                                               kStatus.at(Index(Player().PigBankState())), action);
}

void PigBankPurchaseView::OnClickClose() {
    Close();
    Track("close");
}

void PigBankPurchaseView::OnClickPurchase() {
    // Tracked before the check, so a click counts even when there is no product.
    Track("buy");
    if (!_iapInfo) {
        return;
    }
    GameComponentCenter::IAP->Purchase(kFrom, *_iapInfo, [](bool isOk, const std::string& /*text*/) {
        if (isOk) {
            GrantPurchase();
        }
    });
}

}  // namespace kelvario
