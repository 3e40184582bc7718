/*
 * Runs both offer pages through one shared flow: a subclass supplies a constant table of texts and
 * callbacks through Describe(), and the base does the rest. OnOpen() marks the offer as shown,
 * looks up the product for the current world and calls the virtual Fill(), which draws the page.
 * Purchase() uses the product that OnOpen() stored, and the reward comes from the store's callback
 * after a success. Since one table serves career and event alike, whatever depends on the world is
 * worked out at the time of the call.
 */
#include "ui/features/offers/offer_purchase_view.h"

#include <algorithm>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/event/event_component.h"
#include "framework/scene/scene_object_extension.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/offers/iap_component.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

// World index 0 is the career's; the event maps count on from here.
constexpr int kFirstEventMapId = 10000;
constexpr char kEventSkuSuffix[] = "_event";

}  // namespace

KV_REGISTER_COMPONENT(GoldenGunPurchaseView);
KV_REGISTER_COMPONENT(AlpacaPurchaseView);

void OfferPurchaseView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _txtPrice);
    KV_FIELD(fields, _txtTitle);
    KV_FIELD(fields, _btnPurchase);
    KV_FIELD(fields, _btnClose);
    KV_FIELD(fields, _imgBg);
    KV_FIELD(fields, _tsfAnimContent);
    KV_FIELD(fields, _objAnims);
    // Titles hold spaces, so they are separated by bars; an empty one shows no title.
    std::string titles;
    fields.Optional("_title", titles);
    _title = Strings::Split(titles, '|');
}

// Map 10001 gives 1 and 10002 gives 2. An id below 10000 gives a negative number, so both uses in
// this file raise the result to at least 0 before indexing.
int OfferPurchaseView::WorldIndex() {
    return Player().CurrentMapId() - kFirstEventMapId;
}

void OfferPurchaseView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _btnClose->onClick.Connect(this, &OfferPurchaseView::ClosePage);
    _btnPurchase->onClick.Connect(this, &OfferPurchaseView::Purchase);
}

void OfferPurchaseView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    const Offer& offer = Describe();
    // Every time, not once per page: a page that is kept for a later opening serves the other world too.
    offer.markShown();
    std::string sku(offer.sku);
    if (Player().IsInEvent()) {
        sku += kEventSkuSuffix;
    }
    // Looked up at each opening, because the world can have changed: "goldgun" in the career,
    // "goldgun_event" on an event map. Fill() reads the result, so it has to come after.
    _iapInfo = GameComponentCenter::IAP->GetIapInfo(sku);
    Fill();
    offer.trackShow();
}

void OfferPurchaseView::Fill() {
    SceneObjectExtension::SetTransparency(*_imgBg, Player().IsInEvent() ? 0.0f : 1.0f);
    // Without a product in the configuration there is nothing to buy, and the button says so.
    _txtPrice->SetText(_iapInfo ? "$ " + Numbers::General(_iapInfo->price) : "Not on sale");
    _btnPurchase->SetInteractable(_iapInfo != nullptr);
    ShowAnimation();
    // With three titles last is 2, so world index 5 still shows the third. With none it is -1, and
    // the check avoids calling std::clamp with its bounds reversed, which is undefined.
    const int last = static_cast<int>(_title.size()) - 1;
    _txtTitle->SetText(last < 0 ? "" : _title[static_cast<std::size_t>(std::clamp(WorldIndex(), 0, last))]);
}

void OfferPurchaseView::ShowAnimation() {
    // The animation of an earlier opening may still be here and would otherwise stay beside the
    // new one.
    if (SceneObject* old = _tsfAnimContent->ChildCount() > 0 ? &_tsfAnimContent->Child(0) : nullptr) {
        old->Destroy();
    }
    // Unlike the title, an index past the end is not clamped: it shows no animation, as does an
    // empty entry.
    const auto index = static_cast<std::size_t>(std::max(0, WorldIndex()));
    if (index < _objAnims.size() && _objAnims[index]) {
        Instantiate(*_objAnims[index], _tsfAnimContent.Get());
    }
}

void OfferPurchaseView::ClosePage() {
    Close();
    Describe().trackClick("close");
}

void OfferPurchaseView::Purchase() {
    if (!_iapInfo) {
        return;
    }
    const Offer& offer = Describe();
    // The callback copies just the grant's function pointer, so it needs nothing of the page when
    // the store answers.
    GameComponentCenter::IAP->Purchase(offer.from, *_iapInfo, [grant = offer.grant](bool ok, const std::string&) {
        if (ok) {
            grant();
        }
    });
    offer.trackClick("buy");
}

// Built on the first call and kept until the program ends, so references to it stay valid. The
// lambdas capture nothing, which lets them convert to plain function pointers, and they ask for
// the settings' keys when they run, not when the table is built.
const OfferPurchaseView::Offer& GoldenGunPurchaseView::Describe() const {
    static const Offer kGoldenGun{
        .from = "GoldenGunPurchaseView",
        .sku = "goldgun",
        .markShown = [] { GameComponentCenter::Setting->SetBool(Constant::UserGameData::UserGoldenGunPopup(), true); },
        .trackShow = [] { BehaviorTrackerUtil::TrackShowGoldGunPageEvent(); },
        .trackClick = [](std::string_view action) { BehaviorTrackerUtil::TrackClickGoldGunPageEvent(action); },
        .grant =
            [] {
                GameComponentCenter::Setting->SetBool(Constant::UserGameData::UserGoldenGun(), true);
                UIExtension::OpenUIForm(EnumUIForm::GoldenGunSuccessView);
            },
    };
    return kGoldenGun;
}

void AlpacaPurchaseView::Bind(Fields& fields) {
    OfferPurchaseView::Bind(fields);
    KV_FIELD(fields, _objTipNormal);
}

const OfferPurchaseView::Offer& AlpacaPurchaseView::Describe() const {
    static const Offer kAlpaca{
        .from = "AlpacaPurchaseView",
        .sku = "alpaca",
        .markShown = [] { Player().SetIsAlpacaPopup(true); },
        .trackShow = [] { BehaviorTrackerUtil::TrackShowAlpacaPageEvent(); },
        .trackClick = [](std::string_view action) { BehaviorTrackerUtil::TrackClickAlpacaPageEvent(action); },
        .grant =
            [] {
                Player().SetIsUsingAlpaca(true);
                // Comes after the flag is set, so a listener that asks the player finds the alpaca
                // in use already.
                GameComponentCenter::Event->FireNow(nullptr, AlpacaPurchaseSuccessEventArgs::Create());
                UIExtension::OpenUIForm(EnumUIForm::AlpacaSuccessView);
            },
    };
    return kAlpaca;
}

// Reached from OnOpen() through the virtual call. The hint is switched both ways, as the same page
// may next open in the other world.
void AlpacaPurchaseView::Fill() {
    OfferPurchaseView::Fill();
    _objTipNormal->SetActive(!Player().IsInEvent());
}

}  // namespace kelvario
