/*
 * Builds the upgrade list for one item type and scrolls it to a useful row. OnOpen reads the
 * arguments, measures the screen and then calls SetList, which makes the rows, sizes panel and
 * content through SizeForRows and works out the scroll position. _isShowBottomMask, set from the
 * row count, tells later scroll events how to treat the bottom shadow. Buying is left to the rows
 * themselves.
 */
#include "ui/features/upgrade/upgrade_view.h"

#include "data/modules/data_map.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/screen_links.h"
#include "ui/features/upgrade/upgrade_view_item.h"
#include "ui/widgets/cus_scroll_rect.h"
#include "ui/widgets/screen_fitting.h"

namespace kelvario {
namespace {

constexpr int kRowsInView = 3;
constexpr float kRowPitch = 343;
constexpr float kListMargin = 15;
constexpr Vec2 kPanelSize{967, 1245};
// A longer list lets the next row peep in, and more so on a tall screen.
constexpr float kScrollingPanelHeight = 1261;
constexpr float kTallScreenShape = 17.0f / 9.0f;
constexpr float kTallScreenExtra = 53;
constexpr float kNearTheBottom = 0.02f;

// The row to open at: the one asked for, else the first that can be bought, else the first that is finished.
int RowToShow(const std::vector<UpgradeViewItem*>& rows, int itemId) {
    // An itemId of 0 asks for no item, so the search goes on to the fallbacks. If none of them
    // matches, or there are no rows, the answer is 0.
    auto row = std::ranges::find(rows, itemId, &UpgradeViewItem::ItemId);
    if (row == rows.end()) {
        row = std::ranges::find_if(rows, &UpgradeViewItem::CanUpgrade);
    }
    if (row == rows.end()) {
        row = std::ranges::find_if(rows, &UpgradeViewItem::IsMax);
    }
    return row == rows.end() ? 0 : static_cast<int>(row - rows.begin());
}

}  // namespace

KV_REGISTER_COMPONENT(UpgradeView);

void UpgradeView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, mainRtf);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, nameTxt);
    KV_FIELD(fields, _item);
    KV_FIELD(fields, _eventItem);
    KV_FIELD(fields, scroll);
    KV_FIELD(fields, maskBottomObj);
    KV_FIELD(fields, maskTopObj);
}

void UpgradeView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    closeBtn->onClick.Connect(this, [this] { Close(); });
    scroll->onValueChanged.Connect(this, &UpgradeView::OnScrollValueChanged);
    Screens().GetUpgradeGuideTsf.Bind(this, [this] { return GetUpgradeGuideTsf(); });
}

void UpgradeView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    // The form must be opened with an UpgradeViewOpenArgs; any other content makes the cast throw
    // std::bad_any_cast.
    const auto arguments = std::any_cast<UpgradeViewOpenArgs>(userData);
    // Has to come before SetList, because SizeForRows adds _fitHeight to the panel.
    FitScreen();
    _type = static_cast<EnumUpgradeType>(arguments.TypeId);
    nameTxt->SetText(DataOf<DataMap>().GetCurrentMapTypeName(_type));
    SetList(arguments.ItemId);
    PlayOpenSound();
    Player().AddOpenUpgradeViewCount();
}

void UpgradeView::FitScreen() {
    const Rect screen = SafeAreaUtil::ScreenRect();
    // A screen of 1080 by 2340 has a shape of 2.17 and gets the extra 53; one of 1080 by 1920 has
    // 1.78 and gets none.
    _fitHeight = screen.Height() / screen.Width() >= kTallScreenShape ? kTallScreenExtra : 0;
}

void UpgradeView::SetList(int itemId) {
    // The rows are made anew each time, since the event world uses another template than the
    // normal one.
    scroll->Content()->DestroyChildren();
    const ObjectTemplate& rowTemplate = Player().IsInEvent() ? *_eventItem : *_item;
    std::vector<UpgradeViewItem*> rows;
    for (const RowPtr<DRUpgradeItem>& item : DataOf<DataUpgradeItem>().GetUpgradeItemListByType(_type)) {
        rows.push_back(Instantiate(rowTemplate, scroll->Content()).GetComponent<UpgradeViewItem>());
        // RowToShow asks the rows for their item and whether they can be bought, so they must be
        // initialised before it runs.
        rows.back()->Init(Player().GetUpgradeInfoById(item->Id), item);
    }
    const int rowCount = static_cast<int>(rows.size());
    SizeForRows(rowCount);

    // Position 1 is the top and 0 the bottom, so it equals the share of hidden rows left below.
    // With 8 rows 5 are hidden: opening at index 2 leaves 3 below and gives 0.6. Index 6 would
    // give -1, which is raised to 0, the bottom. A list that fits stays at 1.
    const int hiddenRows = rowCount - kRowsInView;
    const int rowsBelow = std::max(0, hiddenRows - RowToShow(rows, itemId));
    const float position = hiddenRows > 0 ? static_cast<float>(rowsBelow) / static_cast<float>(hiddenRows) : 1;
    // Leftover momentum from an earlier scroll would carry the list away from the chosen row.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(position);
}

void UpgradeView::SizeForRows(int rowCount) {
    // Four rows need 4 * 343 + 15 = 1387. The height must be set before SetList places the scroll
    // position.
    scroll->Content()->SetSizeDelta({0, static_cast<float>(rowCount) * kRowPitch + kListMargin});
    _isShowBottomMask = rowCount > kRowsInView;
    maskTopObj->SetActive(_isShowBottomMask);
    maskBottomObj->SetActive(_isShowBottomMask);
    mainRtf->SetSize({kPanelSize.x, _isShowBottomMask ? kScrollingPanelHeight + _fitHeight : kPanelSize.y});
}

void UpgradeView::OnScrollValueChanged(Vec2 vec) {
    // A list that fits shows the shadow just while it is pulled down by more than one unit. A
    // longer one shows it until the last fiftieth of the way.
    const bool isPulledDown = scroll->Content()->AnchoredPosition().y < -1;
    maskBottomObj->SetActive(_isShowBottomMask ? vec.y >= kNearTheBottom : isPulledDown);
}

SceneObject* UpgradeView::GetUpgradeGuideTsf() const {
    // Looked up at each call and not stored, because SetList replaces the rows.
    const auto* firstRow = scroll->Content()->GetComponentInChildren<UpgradeViewItem>();
    return firstRow ? &firstRow->TsfUpgradeBtn() : nullptr;
}

}  // namespace kelvario
