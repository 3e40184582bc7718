/*
 * Builds the shop's list of chests, tools and bullion packs, and keeps the balance on the page up
 * to date. On each opening SetList refills the sections, puts the list at its top or at the packs,
 * and slides it in. After that events drive the page: a change of bullion rewrites the balance, a
 * payment that fails for lack of it scrolls to the packs, and arriving bullion makes the counter
 * pulse. A bought pack raises a mask that comes down with the last arrival.
 */
#include "ui/features/shop/shop_view.h"

#include "data/modules/data_box.h"
#include "data/modules/data_tools.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/effects/animation_extension.h"
#include "game/effects/coin_animations.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/offers/iap_component.h"
#include "ui/features/shop/chest_shop_chest_item.h"
#include "ui/features/shop/shop_view_bullion_item.h"
#include "ui/features/tools/booster_view_item.h"
#include "ui/widgets/tool_banner.h"

namespace kelvario {
namespace {

constexpr float kSectionWidth = 1080;
// World units between the close button and the bullion packs once the list has gone to them.
constexpr float kPacksBelowCloseButton = 1.2f;
constexpr float kScrollSeconds = 0.3f;

constexpr float kSlideOvershoot = 10;
constexpr float kSlideSeconds = 0.15f;
constexpr float kSettleSeconds = 0.1667f;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseOutSeconds = 0.183f;
constexpr float kPulseBackSeconds = 0.283f;

// Shows one cell for each entry. Cells are made only when there are too few, and those left over are hidden.
template <class Cell, class Entries, class Fill>
void FillSection(SceneObject& section, const ObjectTemplate& cellTemplate, const Entries& entries, Fill fill) {
    // Children are counted as cells, so the section must hold nothing else. With 6 cells from an
    // earlier opening and 4 entries, none is made and the last two are hidden.
    while (section.ChildCount() < std::ssize(entries)) {
        Instantiate(cellTemplate, &section);
    }
    for (int i = 0; i < section.ChildCount(); ++i) {
        SceneObject& cell = section.Child(i);
        // Comes before the fill, because filling may hide the cell again, as
        // ChestShopChestItem::Init does for an unknown box.
        cell.SetActive(i < std::ssize(entries));
        if (cell.IsActiveSelf()) {
            fill(*cell.GetComponent<Cell>(), entries[static_cast<std::size_t>(i)]);
        }
    }
    section.SetWidth(kSectionWidth);
    section.SetHeight(Layout::PreferredSize(section, kVertical));
}

std::vector<ShopBullion> PacksOnSale() {
    const IAPComponent& store = *GameComponentCenter::IAP;
    const auto config = store.ShopConfig();
    const StoreCategory* category = config->shop_offer_config.GetCategory(StoreCategoryType::Bullion);
    if (!category) {
        return {};
    }
    // This is a copy, so dropping the packs for which the store has no information leaves the
    // config itself unchanged.
    std::vector<ShopBullion> packs = category->bullion_items;
    std::erase_if(packs, [&](const ShopBullion& pack) { return !store.GetIapInfo(pack.sku); });
    return packs;
}

}  // namespace

KV_REGISTER_COMPONENT(ShopView);

void ShopView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, bullionItem);
    KV_FIELD(fields, chestShopChestItem);
    KV_FIELD(fields, boosterViewItem);
    KV_FIELD(fields, scroll);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, bullionTxt);
    KV_FIELD(fields, effectObj);
    KV_FIELD(fields, bullionInShopTra);
    KV_FIELD(fields, chestContent);
    KV_FIELD(fields, boosterContent);
    KV_FIELD(fields, goldenContent);
    KV_FIELD(fields, maskRaycastObj);
    KV_FIELD(fields, objChests);
    KV_FIELD(fields, curve);
}

void ShopView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    // Taken before the first slide moves the list, since SetList and SlideIn both bring it back to
    // this place.
    m_RestingPosition = scroll->Object().AnchoredPosition();
}

void ShopView::OnStart() {
    closeBtn->onClick.Connect(this, [this] {
        BehaviorTrackerUtil::TrackClickShopPageEvent("close");
        Close();
    });
    Screens().BullionInShopTra = bullionInShopTra;
}

void ShopView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when there is no data or it is
    // not a bool, and the shop then opens at its top.
    const bool* gotoBullion = std::any_cast<bool>(&userData);
    m_GotoBullion = gotoBullion && *gotoBullion;
    SetList();
    ShowBullion();
    maskRaycastObj->SetActive(false);
    effectObj->Hide();

    Subscribe<UserBullionChangedEventArgs>(this, &ShopView::ShowBullion);
    Subscribe<LackOfBullionEventArgs>(this, &ShopView::ScrollToBullionPacks);
    Subscribe(AnimationExtension::GetAnimationEventId<GetBullionAnimation>(), {this, &ShopView::OnBullionArrived});
    BehaviorTrackerUtil::TrackShowShopPageEvent();
}

void ShopView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    // A slide killed here does not finish, so its OnComplete is not what readies the list; the
    // next opening starts a new slide.
    m_Slide.Kill();
    m_Scrolling.Kill();
}

void ShopView::SetList() {
    // An interrupted slide leaves the list off its place. The distance to the packs is measured
    // further down and fits only a list at rest, which is also why SlideIn comes last.
    scroll->Object().SetAnchoredPosition(m_RestingPosition);
    scroll->StopMovement();
    FillChests();
    FillTools();
    FillBullionPacks();
    // The sections have just changed height, and the distance to the packs is read from their
    // positions, so the layout must be brought up to date first.
    Layout::RebuildNow(Object());

    scroll->settings.vertical = !m_GotoBullion;
    if (m_GotoBullion) {
        SceneObject& content = *scroll->Content();
        content.SetWorldPosition(content.WorldPosition() + Vec2{0, DistanceToBullionPacks()});
    } else {
        scroll->SetVerticalNormalizedPosition(1);
    }
    SlideIn();
}

void ShopView::FillChests() {
    const bool isUnlocked = Player().IsCollectionUnlocked();
    for (const Handle<SceneObject>& object : objChests) {
        object->SetActive(isUnlocked);
    }
    if (isUnlocked) {
        FillSection<ChestShopChestItem>(*chestContent, *chestShopChestItem, DataOf<DataBox>().GetShopShowBoxList(),
                                        [](ChestShopChestItem& cell, const RowPtr<DRBox>& box) { cell.Init(box->Id); });
    }
}

void ShopView::FillTools() {
    FillSection<BoosterViewItem>(*boosterContent, *boosterViewItem, DataOf<DataTools>().GetAllToolData(),
                                 [this](BoosterViewItem& cell, const RowPtr<DRTools>& tool) {
                                     cell.Init(tool, [this](const DRTools& bought) { ShowGotItemEffect(bought); });
                                 });
}

void ShopView::FillBullionPacks() {
    FillSection<ShopViewBullionItem>(*goldenContent, *bullionItem, PacksOnSale(),
                                     [this](ShopViewBullionItem& cell, const ShopBullion& pack) {
                                         cell.Init(pack, [this] { OnPurchaseSuccess(); });
                                     });
}

void ShopView::SlideIn() {
    SceneObject& list = scroll->Object();
    const float restY = m_RestingPosition.y;
    list.SetLocalPosition({list.LocalPosition().x, -Object().Height()});
    m_Slide = Sequence(this)
                  .Append(Tweens::AnchoredMoveY(list, restY + kSlideOvershoot, kSlideSeconds).SetEase(curve))
                  .Append(Tweens::AnchoredMoveY(list, restY, kSettleSeconds).SetEase(curve))
                  .OnComplete([this] { scroll->settings.vertical = true; });
}

float ShopView::DistanceToBullionPacks() const {
    // With the button at 4 and the packs at -6 this is 4 + 6 - 1.2 = 8.8. Raised by that much, the
    // packs stand at 2.8, which is 1.2 below the button. If they are already higher than that, the
    // result is negative and moves the list back down.
    return closeBtn->Object().WorldPosition().y - goldenContent->WorldPosition().y - kPacksBelowCloseButton;
}

void ShopView::ScrollToBullionPacks() {
    // What is left of a fling would go on moving the content during the tween, whose distance
    // holds only from where it was measured.
    scroll->StopMovement();
    m_Scrolling = Tweens::MoveY(scroll->Content(), DistanceToBullionPacks(), kScrollSeconds)
                      .SetRelative()
                      .SetEase(Ease::InOutSine);
}

void ShopView::ShowBullion() {
    bullionTxt->SetText(Player().CurrentBullionText());
}

void ShopView::OnBullionArrived(const SingleAnimationCompletedEvent& event) {
    const auto* arrival = std::any_cast<BullionArrival>(&event.UserData);
    // The event may carry other data, which gives null here, or an arrival outside the shop. Both
    // are passed over.
    if (!arrival || !arrival->isInShop) {
        return;
    }
    // One pulse lasts 0.183 + 0.283 = 0.466 seconds, and the next arrival may come sooner.
    // Starting from full size keeps a pulse that was cut short from carrying over into the new
    // one.
    bullionInShopTra->SetLocalScale(1);
    m_BullionSeq = Sequence(this)
                       .Append(Tweens::Scale(bullionInShopTra, kPulseScale, kPulseOutSeconds).SetEase(Ease::InOutSine))
                       .Append(Tweens::Scale(bullionInShopTra, 1.0f, kPulseBackSeconds).SetEase(Ease::InOutSine));
    if (arrival->isLast) {
        maskRaycastObj->SetActive(false);
    }
}

void ShopView::OnPurchaseSuccess() {
    maskRaycastObj->SetActive(true);
}

void ShopView::ShowGotItemEffect(const DRTools& toolInfo) {
    effectObj->Show(toolInfo, Player().GetToolUseTime(toolInfo));
}

}  // namespace kelvario
