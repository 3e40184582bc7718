/*
 * Runs the room screen as three states: Preview shows the room, Edit puts a button on each piece,
 * and Choose has the bar up for one category. A piece's edit button fires SpaceChooseEventArgs,
 * whose handler fills the category and level caches, rebuilds the bar and raises it. Toggles then
 * change the cached level and preview it, and the apply button acts on the caches. LeaveBar is the
 * common way out of Choose: it redraws the saved level, lowers the bar and returns to Edit once
 * the bar is down.
 */
#include "ui/features/space/space_view.h"

#include <fmt/core.h>

#include <ranges>

#include "data/constant.h"
#include "data/modules/data_space.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/event/event_component.h"
#include "framework/setting/setting_component.h"
#include "game/effects/animation_extension.h"
#include "game/game_component_center.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/space/space_choose_item.h"
#include "ui/features/space/space_item.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

// SpaceItem::OffsetAbove counts on the bar rising by this much, so its kBarTop must change along
// with it.
constexpr float kBarUp = 600;
constexpr float kBarDown = 0;
constexpr float kBarSeconds = 0.25f;

// Tips stand a little above the middle, over everything.
constexpr Vec2 kTipPosition{0, 1};
constexpr int kTipFontSize = 70;
constexpr int kTipLayer = 9999;

std::string RoomItemName(int category, int level) {
    return fmt::format("{0}_{1}", category, level);
}

void ShowTip(const std::string& text) {
    AnimationExtension::ShowTip(text, kTipPosition, kTipFontSize, kTipLayer);
}

}  // namespace

KV_REGISTER_COMPONENT(SpaceView);

void SpaceView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _btnClose);
    KV_FIELD(fields, _btnEdit);
    KV_FIELD(fields, _btnApply);
    KV_FIELD(fields, _btnMask);
    KV_FIELD(fields, _txtCoin);
    KV_FIELD(fields, _txtBtnTip);
    KV_FIELD(fields, _txtBtnCoin);
    KV_FIELD(fields, _txtTheme);
    KV_FIELD(fields, _txtUnlockTip);
    KV_FIELD(fields, _rtfBottom);
    KV_FIELD(fields, _tsfSpace);
    KV_FIELD(fields, _tsfContent);
    KV_FIELD(fields, _chooseItem);
    KV_FIELD(fields, _toggleGroup);
    KV_FIELD(fields, _objMaskAll);
    KV_FIELD(fields, _objEditTip);
}

void SpaceView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    m_TsfEdit = _btnEdit->Object();
    // Only the items on active objects: one that is switched off is no part of the room.
    for (SpaceItem* item : _tsfSpace->GetComponentsInChildren<SpaceItem>()) {
        _dicSpaces[item->Id()] = item;
    }
    ScreenLinks& links = Screens();
    links.tsfEdit = m_TsfEdit;
    links.SpaceState.Bind(this, [this] { return state(); });
    links.GetItemEdit.Bind(this, [this](int category) { return GetItemEdit(category); });
    links.GetItemPics.Bind(this, [this](int category, int level) { return GetItemPics(category, level); });

    _btnClose->onClick.Connect(this, &SpaceView::OnClickClose);
    _btnEdit->onClick.Connect(this, &SpaceView::OnClickEdit);
    _btnMask->onClick.Connect(this, &SpaceView::LeaveBar);
    _btnApply->onClick.Connect(this, &SpaceView::ApplyLevel);
}

void SpaceView::OnOpen(const std::any& userData) {
    // Set directly, not through SetState, so that opening fires no state event.
    m_State = StateOfSpaceView::Preview;
    GameFormEx::OnOpen(userData);
    Subscribe(this, &SpaceView::OnSpaceChoose);
    Subscribe<UserCoinChangedEventArgs>(this, [this] { _txtCoin->SetText(std::to_string(Player().CurrentCoin())); });
    GameComponentCenter::Setting->SetBool(Constant::UserGameData::UserHasNewCoin, false);
    _btnMask->Object().SetActive(false);
    _objMaskAll->SetActive(false);
    _objEditTip->SetActive(Player().HaveAnyNewSpace());
    _txtCoin->SetText(std::to_string(Player().CurrentCoin()));
    BehaviorTrackerUtil::TrackEnterOrvinelRoom();
}

// A close from outside may come while the bar or a piece is moving. What was under way is dropped, so that the next
// visit starts from the room at rest, with the bar down and nothing blocking the taps.
void SpaceView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    _animBottom.Kill();
    _rtfBottom->SetAnchoredPosition({_rtfBottom->AnchoredPosition().x, kBarDown});
    _tsfSpace->SetLocalPosition({_tsfSpace->LocalPosition().x, 0});
    _objMaskAll->SetActive(false);
    _btnMask->Object().SetActive(false);
    for (const auto& [id, item] : _dicSpaces) {
        if (item) {
            item->StopMotion();
            item->ShowEditBtn(false);
        }
    }
}

SceneObject* SpaceView::GetItemEdit(int category) const {
    const SpaceItem* item = ItemOf(category);
    return item ? item->TsfEdit() : nullptr;
}

// Cells exist only for the category last chosen, so another one gives null. The search goes by
// level, not by index, because the bar may leave trophies out.
SceneObject* SpaceView::GetItemPics(int category, int level) const {
    if (category != _categoryCache) {
        return nullptr;
    }
    const auto cell =
        std::ranges::find_if(_listItem, [level](const auto& item) { return item && item->level() == level; });
    return cell == _listItem.end() ? nullptr : &(*cell)->Object();
}

SpaceItem* SpaceView::ItemOf(int category) const {
    const auto found = _dicSpaces.find(category);
    return found == _dicSpaces.end() ? nullptr : found->second.Get();
}

// The state is stored before the event goes out, so that a listener asking state() gets the new
// one.
void SpaceView::SetState(StateOfSpaceView state) {
    m_State = state;
    GameComponentCenter::Event->Fire(this, SpaceStateChangedEventArgs::Create());
}

void SpaceView::ShowAllEditBtn(bool state) {
    for (const auto& [id, item] : _dicSpaces) {
        if (item) {
            item->ShowEditBtn(state);
        }
    }
}

// Goes one step back at a time: Choose to Edit, Edit to Preview, and only Preview closes the form.
void SpaceView::OnClickClose() {
    switch (m_State) {
        case StateOfSpaceView::Preview:
            Close();
            break;
        case StateOfSpaceView::Edit:
            SetState(StateOfSpaceView::Preview);
            ShowAllEditBtn(false);
            break;
        case StateOfSpaceView::Choose:
            // The state changes at once here; LeaveBar sets Edit again when the bar is down, and
            // shows the edit buttons only then.
            SetState(StateOfSpaceView::Edit);
            LeaveBar();
            break;
    }
}

void SpaceView::OnClickEdit() {
    const bool isEditing = m_State == StateOfSpaceView::Preview;
    SetState(isEditing ? StateOfSpaceView::Edit : StateOfSpaceView::Preview);
    ShowAllEditBtn(isEditing);
}

void SpaceView::OnSpaceChoose(const SpaceChooseEventArgs& event) {
    SetState(StateOfSpaceView::Choose);
    // RefreshBottom and RebuildBar read both caches, so these must be set first. The bar starts on
    // the level in use.
    _categoryCache = event.Category;
    _levelCache = Player().GetCurSpaceLevel(_categoryCache);
    _btnMask->Object().SetActive(true);
    ShowAllEditBtn(false);
    RefreshBottom();
    RebuildBar();

    _animBottom.Kill();
    const Sequence rise =
        Sequence(this).Append(Tweens::AnchoredMoveY(_rtfBottom, kBarUp, kBarSeconds).SetEase(Ease::InOutSine));
    const SpaceItem* item = ItemOf(_categoryCache);
    // The room moves only when the bar would cover the piece. Both moves share one sequence and
    // run together.
    if (const float offsetY = item ? item->OffsetY() : 0; offsetY > 0) {
        rise.Join(Tweens::LocalMoveY(_tsfSpace, offsetY, kBarSeconds).SetEase(Ease::InOutSine));
    }
    _animBottom = rise;
}

void SpaceView::RebuildBar() {
    _listItem.clear();
    _tsfContent->DestroyChildren();
    const int category = _categoryCache;
    const auto isOwned = [category](int level) { return Player().IsSpaceUnlocked(category, level); };
    const int levels = DataOf<DataSpace>().GetLevelLength(category);
    for (int level = 0; level < levels; ++level) {
        // Of trophies 1 to 3, only 1 is listed while none is owned; with 2 and 3 owned, those two
        // are and 1 is not. Trophy 0 is listed only when owned, as 0 % 3 is not 1.
        if (!IsListed(category, level, isOwned)) {
            continue;
        }
        SceneObject& copy = Instantiate(*_chooseItem, _tsfContent.Get());
        copy.SetName(fmt::format("Level{}", level));
        copy.SetActive(true);
        auto* cell = copy.GetComponent<SpaceChooseItem>();
        if (cell == nullptr) {
            Log::Error("The level cell of the room has no SpaceChooseItem.");
            return;
        }
        cell->Init(category, level, _toggleGroup.Get(), level == _levelCache);
        // Connected after Init, so that the cell that starts selected previews nothing. A cell
        // being turned off is ignored, or it would preview the level just left.
        cell->toggle()->onValueChanged.Connect(cell, [this, level](bool isOn) {
            if (isOn) {
                PreviewLevel(level);
            }
        });
        _listItem.emplace_back(cell);
    }
}

// Only the drawing and the cache change here; the saved level stays until ApplyLevel, so LeaveBar
// can go back to it.
void SpaceView::PreviewLevel(int level) {
    _levelCache = level;
    if (SpaceItem* item = ItemOf(_categoryCache)) {
        item->Preview(level);
    }
    RefreshBottom();
    GameComponentCenter::Event->Fire(this, SpaceBottomChooseEventArgs::Create(_categoryCache, level));
}

void SpaceView::RefreshBottom() {
    const DataSpace& spaces = DataOf<DataSpace>();
    const int price = spaces.GetPrice(_categoryCache, _levelCache);
    const bool owned = Player().IsSpaceUnlocked(_categoryCache, _levelCache);
    const bool inUse = Player().GetCurSpaceLevel(_categoryCache) == _levelCache;

    _btnApply->Object().SetActive(price > 0 || owned);
    const bool isGray = inUse || Player().CurrentCoin() < price;
    SpriteLoader::SetSprite(_btnApply->TargetImage(), "Common", isGray ? "Common_BtnGray" : "Common_BtnGreen");
    // A level that costs too much keeps a gray button that still takes the tap, so that ApplyLevel
    // can show its tip. Only the level in use refuses it.
    _btnApply->SetInteractable(!inUse);

    _txtUnlockTip->Object().SetActive(price <= 0 && !owned);
    _txtUnlockTip->SetText(spaces.GetCondition(_categoryCache, _levelCache));
    _txtBtnTip->Object().SetActive(owned);
    _txtBtnTip->SetText(inUse ? "In Use" : "Apply");
    _txtBtnCoin->Object().SetActive(!owned);
    _txtBtnCoin->SetText(fmt::format("<sprite name=\"Common_Coin\"> {}", price));
    _txtTheme->SetText(spaces.GetName(_categoryCache, _levelCache));
}

// An owned level skips the payment. Otherwise the price is taken, the level unlocked and then put
// in use: 500 coins with a price of 300 leave 200, and exactly 300 are enough.
void SpaceView::ApplyLevel() {
    const int category = _categoryCache;
    const int level = _levelCache;
    std::string tip = "Apply Successful";
    if (!Player().IsSpaceUnlocked(category, level)) {
        const int price = DataOf<DataSpace>().GetPrice(category, level);
        if (Player().CurrentCoin() < price) {
            ShowTip("Win Furniture Coins in Event!");
            return;
        }
        Player().SetCurrentCoin(Player().CurrentCoin() - price);
        BehaviorTrackerUtil::TrackReduceCoins(RoomItemName(category, level), price);
        Player().UnlockSpaceLevel(category, level);
        tip = "Purchase Successful";
    }
    ShowTip(tip);
    // The mask stays up through the flash and the fall of the bar; LeaveBar lifts it once the bar
    // is down.
    _objMaskAll->SetActive(true);
    BehaviorTrackerUtil::TrackChangeRoomItem(RoomItemName(category, level));
    Player().ChangeSpaceLevel(category, level);
    if (SpaceItem* item = ItemOf(category)) {
        item->Apply(level, [this] { LeaveBar(); });
    } else {
        // Without a piece there is no flash to wait for, yet LeaveBar must run or the mask would
        // stay up.
        LeaveBar();
    }
    // The cells are repainted after ChangeSpaceLevel, so that the old level loses its mark as the
    // new one gains it.
    for (SpaceChooseItem* cell : _tsfContent->GetComponentsInChildren<SpaceChooseItem>()) {
        cell->SetUI();
    }
}

void SpaceView::LeaveBar() {
    const int category = _categoryCache;
    // Cleared before the tip and the piece are refreshed, since both read the new marks.
    Player().ClearNewSpace(category);
    _objEditTip->SetActive(Player().HaveAnyNewSpace());
    SpaceItem* item = ItemOf(category);
    if (item) {
        // Drops a level that was previewed but not applied.
        item->SetUI(Player().GetCurSpaceLevel(category));
    }
    _btnMask->Object().SetActive(false);

    _animBottom.Kill();
    const Sequence fall =
        Sequence(this).Append(Tweens::AnchoredMoveY(_rtfBottom, kBarDown, kBarSeconds).SetEase(Ease::InOutSine));
    if (item && item->OffsetY() > 0) {
        fall.Join(Tweens::LocalMoveY(_tsfSpace, 0, kBarSeconds).SetEase(Ease::InOutSine));
    }
    // The edit buttons wait for the end of the fall; ShowEditBtn(true) also ends the pulse of the
    // piece.
    _animBottom = fall.OnComplete([this] {
        _objMaskAll->SetActive(false);
        SetState(StateOfSpaceView::Edit);
        ShowAllEditBtn(true);
    });
}

}  // namespace kelvario
