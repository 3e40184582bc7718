/*
 * Runs the page on which the player edits a name and picks an avatar. OnInit wires the controls,
 * and OnOpen refills the page from the player's data, so each opening starts from what is saved. A
 * pick is saved by the avatar cell itself, and the picture here follows through
 * ChangeAvatarEventArgs. A name is saved as soon as its editing ends, so both buttons merely close
 * the page.
 */
#include "ui/features/profile/user_info_view.h"

#include "data/player/user_game_data_component.h"
#include "engine/core/screen.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/effects/animation_extension.h"
#include "game/game_events.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/profile/avatar_item.h"

namespace kelvario {
namespace {

constexpr int kLongestName = 13;
constexpr int kTipFontSize = 64;

// How far the grid must reach past a line before the line shows: in world units at the top, canvas units below.
constexpr float kTopSlack = 0.1f;
constexpr float kBottomSlack = 45.0f;

void ShowTip(const std::string& text) {
    AnimationExtension::ShowTip(text, {}, kTipFontSize, EffectLayer::kTips);
}

}  // namespace

KV_REGISTER_COMPONENT(UserInfoView);

void UserInfoView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, _objUpLine);
    KV_FIELD(fields, _objDownLine);
    KV_FIELD(fields, _imgAvatar);
    KV_FIELD(fields, _txtInputField);
    KV_FIELD(fields, _templateAvatarItem);
    KV_FIELD(fields, _togGroup);
    KV_FIELD(fields, _rtfAvatarContainer);
    KV_FIELD(fields, _btnClose);
    KV_FIELD(fields, _btnOk);
    KV_FIELD(fields, _scroll);
}

void UserInfoView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    _txtInputField->SetCharacterLimit(kLongestName);
    _txtInputField->onEndEdit.Connect(this, &UserInfoView::OnNameEntered);
    _btnClose->onClick.Connect(this, [this] { Close(); });
    _btnOk->onClick.Connect(this, [this] { Close(); });
    _scroll->onValueChanged.Connect(this, [this](Vec2) { CheckScroll(); });
}

void UserInfoView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    SetUI();
    Subscribe<ChangeAvatarEventArgs>(this, &UserInfoView::OnAvatarChanged);
    // Has to follow SetUI, which puts the saved name into the field. OnNameEntered compares with
    // this copy to tell a real change.
    _nameCache = _txtInputField->GetText();
    BehaviorTrackerUtil::TrackShowUserInfo();
}

void UserInfoView::OnClose(bool isShutdown, const std::any& userData) {
    GameFormEx::OnClose(isShutdown, userData);
    Player().ClearNewAvatars();
}

void UserInfoView::SetUI() {
    OnAvatarChanged();
    _txtInputField->SetText(Player().GetUserName());
    GenerateAvatarList();
    CheckScroll();
}

void UserInfoView::GenerateAvatarList() {
    _rtfAvatarContainer->DestroyChildren();
    for (int id = 1, count = Player().GetAllAvatarCount(); id <= count; ++id) {
        SceneObject& cell = Instantiate(*_templateAvatarItem, _rtfAvatarContainer.Get());
        // The copy is switched on explicitly, so the template itself can stay hidden in the scene.
        cell.SetActive(true);
        cell.GetComponent<AvatarItem>()->Init(id, *_togGroup);
    }
    // SetUI calls CheckScroll right after this, and that reads the grid's height, so the new cells
    // must be laid out by then.
    Layout::RebuildNow(*_rtfAvatarContainer);
}

void UserInfoView::OnAvatarChanged() {
    AvatarItem::ShowAvatar(_imgAvatar, Player().GetCurAvatarId());
}

void UserInfoView::OnNameEntered(const std::string& text) {
    if (text.empty() || text == _nameCache) {
        return;
    }
    // A refused name leaves the cache alone, so the same word is checked and refused again the
    // next time.
    if (PlayerProfile::HasSensitiveWord(text)) {
        ShowTip("Inappropriate text");
        return;
    }
    _nameCache = text;
    ShowTip("Changes Applied");
    Player().SetUserName(text);
    BehaviorTrackerUtil::TrackChangeName();
}

void UserInfoView::CheckScroll() {
    // In the list's own space, since the page is scaled while it pops up and on low screens.
    const auto heightOf = [this](const SceneObject& object) {
        return object.LocalToAncestor(_scroll->Object()).origin.y;
    };
    const float gridTop = heightOf(*_rtfAvatarContainer);
    _objUpLine->SetActive(heightOf(*_objUpLine) < gridTop - kTopSlack * Screen::kCanvasUnitsPerWorldUnit);
    // The grid's lower edge is its top minus its height. With a height of 1000 and the top at 0
    // the limit is -955, so a line at -900 shows. Scrolled up by 60, the limit becomes -895 and
    // the line goes.
    _objDownLine->SetActive(heightOf(*_objDownLine) > gridTop - (_rtfAvatarContainer->Height() - kBottomSlack));
}

}  // namespace kelvario
