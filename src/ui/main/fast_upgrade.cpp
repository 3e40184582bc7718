/*
 * Picks one upgrade to offer and sells it through a single button. Filter chooses and stores the
 * offer, ShowPrice and ShowIfAffordable only redraw it, and ClickBtn empties it and buys. Events
 * drive the rest: a change of money compares the purse with the stored offer, or searches again
 * when there is none, which is how a purchase leads to the next offer. A newly loaded map drops
 * the offer, and an upgrade of the offered item made elsewhere replaces it.
 */
#include "ui/main/fast_upgrade.h"

#include "data/modules/data_upgrade_info_map.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/clocks.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/event/event_component.h"
#include "framework/ui/ui_component.h"
#include "game/game_events.h"
#include "ui/features/upgrade/upgrade_feedback.h"
#include "ui/features/upgrade/upgrade_view_item.h"
#include "ui/widgets/hold_btn.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

constexpr int kFramesBeforeRepeat = 20;
constexpr int kFramesBetweenRepeats = 6;
constexpr double kSecondsBetweenPurchases = 0.1;

constexpr float kArrowTopY = 81;
constexpr float kArrowSeconds = 0.42f;
constexpr float kWidestPrice = 100;
constexpr Vec2 kCashBesideWidestPrice{-53.7f, -61.775f};
constexpr float kStarSwing = 1;

// A form still loading counts too, so a held button stops buying as soon as another window is on
// its way.
bool IsMainViewAlone() {
    return GameComponentCenter::UI->GetAllLoadedUIForms().size() <= 1 && !GameComponentCenter::UI->IsLoadingAnyUIForm();
}

}  // namespace

KV_REGISTER_COMPONENT(FastUpgrade);

void FastUpgrade::Bind(Fields& fields) {
    KV_FIELD(fields, _upgradeObj);
    KV_FIELD(fields, _upgradeBtn);
    KV_FIELD(fields, _iconImg);
    KV_FIELD(fields, upgradeLightImg);
    KV_FIELD(fields, _levelTxt);
    KV_FIELD(fields, _priceTxt);
    KV_FIELD(fields, _arrowTra);
    KV_FIELD(fields, _cashTra);
}

void FastUpgrade::Listen(EventSubscriber& events) {
    events.Subscribe<UserMoneyChangedEventArgs>(this, &FastUpgrade::OnMoneyChanged);
    events.Subscribe(this, &FastUpgrade::OnUpgrade);
    events.Subscribe<LoadMapAssetFinishedEventArgs>(this, &FastUpgrade::CheckUnlock);
    events.Subscribe<MapChangedEventArgs>(this, [this] { _upgradeObj->SetActive(false); });
    events.Subscribe<CollectionUpgradeEventArgs>(this, &FastUpgrade::ShowPrice);
}

void FastUpgrade::OnStart() {
    _upgradeBtn->onClick.Connect(this, &FastUpgrade::ClickBtn);
    _upgradeBtn->AddHoldListener([this] { ClickBtn(); });
    // At 120 frames a second six frames last only 0.05 s, so ClickBtn's own limit of 0.1 s still
    // caps the rate.
    _upgradeBtn->SetData(kFramesBeforeRepeat, kFramesBetweenRepeats);
    // CheckUnlock clears the offer and sets the flag that Filter reads, so it must run first.
    CheckUnlock();
    Filter();
    Tweens::LocalMoveY(_arrowTra, kArrowTopY, kArrowSeconds).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void FastUpgrade::OnMoneyChanged() {
    if (m_Offer) {
        ShowIfAffordable();
    } else if (_isUnlock) {
        Filter();
    }
}

void FastUpgrade::OnUpgrade(const DoUpgradeEventArgs& event) {
    if (m_Offer && m_Offer->item->Id == event.ItemId) {
        Filter();
    }
}

void FastUpgrade::CheckUnlock() {
    _isUnlock = Player().CurrentMapId() > 1;
    m_Offer.reset();
}

void FastUpgrade::Filter() {
    m_Offer.reset();
    // Cheapest first, then the lower id: of items 7 and 3 at an equal price, 3 wins whatever the
    // table order.
    const auto rank = [](const Offer& offer) { return std::pair(offer.next->UpgradePrice, offer.item->Id); };
    for (const RowPtr<DRUpgradeItem>& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
        Offer offer{item, Player().GetUpgradeInfoById(item->Id), Player().GetNextLevelUpgradeInfoById(item->Id)};
        // The null checks come before rank, which dereferences next; an item with no next level is
        // passed over.
        if (_isUnlock && offer.current && offer.next && (!m_Offer || rank(offer) < rank(*m_Offer))) {
            m_Offer = std::move(offer);
        }
    }
    if (m_Offer) {
        UpgradeViewItem::SetUpgradeIconImg(_iconImg, m_Offer->item->ResourceName);
        _levelTxt->SetText(UpgradeFeedback::LevelText(m_Offer->current->Level));
        ShowPrice();
    }
    ShowIfAffordable();
}

// Needs an offer: each caller tests m_Offer first.
double FastUpgrade::Price() const {
    return DataOf<DataUpgradeInfoMap>().GetUpgradePrice(m_Offer->next);
}

void FastUpgrade::ShowPrice() {
    if (m_Offer) {
        _priceTxt->SetText(DoubleExtension::MinifyFormatUpgradePrice(Price()));
        // A price 50 wide gives a share of 0.5 and puts _cashTra at x -26.85; from a width of 100
        // on it stays at -53.7.
        const float share = Clamp01(_priceTxt->PreferredWidth() / kWidestPrice);
        _cashTra->SetLocalPosition(kCashBesideWidestPrice * Vec2{share, 1});
    }
}

void FastUpgrade::ShowIfAffordable() {
    _upgradeObj->SetActive(m_Offer && Player().CurrentMoney() >= Price());
}

void FastUpgrade::ClickBtn() {
    if (!m_Offer || !IsMainViewAlone()) {
        return;
    }
    const double price = Price();
    if (Player().CurrentMoney() < price) {
        _upgradeObj->SetActive(false);
        return;
    }
    // _lastClickTime starts at -1, so the first click passes even at time 0.
    if (Time::RealNow() - _lastClickTime < kSecondsBetweenPurchases) {
        return;
    }
    SoundExtension::PlaySound(EnumSound::DoUpgrade);
    _lastClickTime = Time::RealNow();

    // The change of money that the purchase raises chooses the next offer.
    const Offer offer = *std::exchange(m_Offer, std::nullopt);
    // The local offer still holds the level from before the purchase, which Celebrate compares
    // with the one reached.
    if (const RowPtr<DRUpgradeInfoMap> reached = Player().DoUpgradeById(offer.item->Id, price)) {
        Celebrate(offer, *reached);
    }
}

void FastUpgrade::Celebrate(const Offer& offer, const DRUpgradeInfoMap& reached) {
    EventComponent& events = *GameComponentCenter::Event;
    const bool isNewInStudio = reached.Level == 1;
    // Going from big level 2 to 3 is a new stage, and earns a star unless the item has only just
    // reached level 1.
    const bool isNewStage = reached.BigLevel > offer.current->BigLevel;
    UpgradeFeedback::Track(*offer.item, reached.Level, isNewStage, "quick_buy");

    if (!isNewInStudio && !isNewStage) {
        _upgradeLightSeq = UpgradeFeedback::Flash(upgradeLightImg);
        events.FireNow(this, SmallUpgradeEventArgs::Create(offer.item->Id));
        return;
    }
    events.FireNow(this, NewSkinEventArgs::Create(offer.item->Id, reached.BigLevel));
    events.FireNow(this, RefreshSkinEventArgs::Create());
    if (!isNewInStudio) {
        events.FireNow(this, RefreshMapProgressEvent::Create());
        UpgradeFeedback::AwardStar(*offer.item, _upgradeObj->WorldPosition(), kStarSwing);
    }
}

}  // namespace kelvario
