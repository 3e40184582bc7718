/*
 * Lists the cards in a scroll view without building them all at once. CreateSlots makes a light
 * placeholder for each card in sorted order, and FillVisibleSlots gives a placeholder its real
 * cell when it first comes into view, on opening and on each scroll. JumpToCard picks the starting
 * position in between, from the placeholders' laid-out places. While collections are locked no
 * slots are made.
 */
#include "ui/features/collection/collection_view.h"

#include <algorithm>
#include <tuple>

#include "data/modules/data_collection.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/ui_events.h"
#include "framework/ui/ui_group.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/collection/collection_view_item.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

// Tuples compare from left to right: owned cards come first, then higher quality, then the lower
// Sort value. An owned card of quality 1 thus stands before a missing one of quality 3.
auto SortKey(int id) {
    const RowPtr<DRCollection> card = DataOf<DataCollection>().GetCollection(id);
    return std::tuple(!Player().IsCollectionCollected(id), card ? -card->Quality : 0, card ? card->Sort : 0);
}

}  // namespace

KV_REGISTER_COMPONENT(CollectionVirtualRect);
KV_REGISTER_COMPONENT(CollectionView);

void CollectionVirtualRect::Bind(Fields& fields) {
    fields("cell", m_Cell);
}

CollectionVirtualRect& CollectionVirtualRect::Init(int id) {
    m_Id = id;
    Object().SetName("Card" + std::to_string(id));
    return *this;
}

// Adds a cell on every call, so callers must check IsInstantiated first, as FillVisibleSlots does.
void CollectionVirtualRect::InstantiateCollection() {
    m_IsInstantiated = true;
    Instantiate(*m_Cell, &Object()).GetComponent<CollectionViewItem>()->Init(m_Id);
}

// Equal keys give 1 whichever way round they are passed, so only a result below 0 may be relied
// on. CreateSlots tests just that, and its stable sort keeps equal cards in their given order.
int CollectionView::CollectionComparer::Compare(int x, int y) {
    return SortKey(x) < SortKey(y) ? -1 : 1;
}

void CollectionView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, btnClose);
    KV_FIELD(fields, btnContinue);
    KV_FIELD(fields, btnShop);
    KV_FIELD(fields, sr);
    KV_FIELD(fields, tsfContent);
    KV_FIELD(fields, virtualRect);
    KV_FIELD(fields, objShadowLine);
    KV_FIELD(fields, objLock);
    KV_FIELD(fields, objUnlock);
}

void CollectionView::OnStart() {
    const auto close = [this] {
        BehaviorTrackerUtil::TrackClickCollectionPageEvent("close");
        Close();
    };
    btnClose->onClick.Connect(this, close);
    btnContinue->onClick.Connect(this, close);
    btnShop->onClick.Connect(this, [] {
        UIExtension::OpenUIForm(EnumUIForm::ShopView);
        BehaviorTrackerUtil::TrackClickCollectionPageEvent("get_more");
    });
    sr->onValueChanged.Connect(this, [this](Vec2) { FillVisibleSlots(); });
}

void CollectionView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    Subscribe<OpenUIFormSuccessEventArgs>(this, &CollectionView::CheckButtons);
    Subscribe<CloseUIFormCompleteEventArgs>(this, &CollectionView::CheckButtons);

    const bool isUnlocked = Player().IsCollectionUnlocked();
    objLock->SetActive(!isUnlocked);
    objUnlock->SetActive(isUnlocked);
    if (isUnlocked) {
        CreateSlots();
        JumpToCard();
        // Called directly, so the first cells do not depend on the jump having caused a scroll
        // event.
        FillVisibleSlots();
    }
    BehaviorTrackerUtil::TrackShowCollectionPageEvent();
}

void CollectionView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    tsfContent->DestroyChildren();
    // The handles would otherwise point to slots that have just been destroyed.
    m_Rects.clear();
    if (!isShutdown) {
        // The new marks last through the visit, because MostInterestingSlot reads them on opening.
        // A shutdown leaves them in place.
        Player().ClearNewCollection();
    }
}

// The shadow under the title shows once the list has slipped beneath it.
void CollectionView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    GameFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    objShadowLine->SetActive(objShadowLine->CanvasBounds().max.y <= tsfContent->CanvasBounds().max.y);
}

void CollectionView::CreateSlots() {
    std::vector<int> ids = DataOf<DataCollection>().GetAllCollection();
    std::ranges::stable_sort(ids, [](int x, int y) { return CollectionComparer::Compare(x, y) < 0; });
    for (const int id : ids) {
        SceneObject& slot = Instantiate(*virtualRect, tsfContent.Get());
        slot.SetActive(true);
        m_Rects.emplace_back(slot.GetComponent<CollectionVirtualRect>()->Init(id));
    }
    // The slots need their positions at once, as JumpToCard and FillVisibleSlots measure them in
    // the same call of OnOpen.
    Layout::RebuildNow(Object());
}

// The first card that can be upgraded, or else the first new one.
const CollectionVirtualRect* CollectionView::MostInterestingSlot() const {
    auto slot =
        std::ranges::find_if(m_Rects, [](const auto& rect) { return Player().CanCollectionUpgrade(rect->Id()); });
    if (slot == m_Rects.end()) {
        slot = std::ranges::find_if(m_Rects, [](const auto& rect) { return Player().IsNewCollection(rect->Id()); });
    }
    return slot == m_Rects.end() ? nullptr : slot->Get();
}

// Brings that card to the middle of the screen, as far as the list goes.
void CollectionView::JumpToCard() {
    sr->StopMovement();
    // Back to the top first, so that slotY is measured from a known position.
    sr->SetVerticalNormalizedPosition(1);
    const CollectionVirtualRect* slot = MostInterestingSlot();
    const float range = Layout::PreferredSize(*sr->Content(), kVertical) - sr->Object().Height();
    if (slot && range > 0) {
        const float slotY = slot->Object().LocalToAncestor(Object()).origin.y;
        // 1 is the top of the list and 0 its end. With a range of 2000, a slot at -500 gives 0.75,
        // which moves the list up by 500 and the slot to 0. A slot at 300 would give 1.15 and is
        // held at 1.
        sr->SetVerticalNormalizedPosition(std::clamp(1 + slotY / range, 0.0f, 1.0f));
    }
}

// A slot counts as visible if its vertical extent overlaps or just touches that of the scroll
// view, both in the scroll view's coordinates. Cells that have been made stay until the form
// closes, so scrolling back costs nothing new.
void CollectionView::FillVisibleSlots() {
    const Rect view = sr->Object().LocalRect();
    for (const auto& slot : m_Rects) {
        const Rect place = slot->Object().LocalToAncestor(sr->Object()).Apply(slot->Object().LocalRect());
        if (!slot->IsInstantiated() && place.max.y >= view.min.y && place.min.y <= view.max.y) {
            slot->InstantiateCollection();
        }
    }
}

// Runs whenever a form has opened or closed, and hides the close and shop buttons while another
// form covers this one.
void CollectionView::CheckButtons() {
    const bool isCovered = UIExtension::IsUIFormCovered(UIForm()->UIGroup()->Depth());
    btnClose->Object().SetActive(!isCovered);
    btnShop->Object().SetActive(!isCovered);
}

}  // namespace kelvario
