/*
 * Shows the player's avatar, name, id and sound settings, and leads on to other pages and a
 * feedback mail. OnInit wires the controls, and OnOpen reads the player's data afresh through
 * SetUi. The two switches work in both directions: SetUi puts the saved state into the toggles,
 * and a toggle's change comes back through SetMusicUi or SetSoundUi, which saves it and swaps the
 * pictures.
 */
#include "ui/features/settings/setting_view.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"
#include "data/remote/user_info_cache.h"
#include "engine/core/product.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/platform/codecs.h"
#include "engine/platform/device.h"
#include "engine/platform/opener.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/config/launch_settings.h"
#include "game/screen_links.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/features/profile/avatar_item.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

std::string UserId() {
    // There may be no user yet. An empty id stands for that, and both callers test for it.
    const auto& user = UserInfoCache::Instance().User();
    return user ? user->user_id : "";
}

// The part of the id that a player can read out to support.
std::string ShortUserIdText() {
    const std::string userId = UserId();
    const auto pieces = Strings::Split(userId, '_');
    // "u_481_x" gives 481, and an id without an underscore is shown whole. An empty id gives an
    // empty text, without even the label.
    return userId.empty() ? "" : "User id: " + pieces[pieces.size() > 1 ? 1 : 0];
}

void ShowSwitch(const Toggle& toggle, const Handle<Image>& icon, std::string_view what, bool isOn) {
    SpriteLoader::SetSprite(toggle.TargetImage(), "Common", isOn ? "Common_BtnGreen" : "Common_BtnBlue");
    // "Music" switched on loads "Setting_MusicOn", so the word passed in is part of the sprite's
    // name and must match it.
    SpriteLoader::SetSprite(icon, "MainView", fmt::format("Setting_{}{}", what, isOn ? "On" : "Off"), true);
}

}  // namespace

KV_REGISTER_COMPONENT(SettingView);

void SettingView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, _btnSpace);
    KV_FIELD(fields, _btnEdit);
    KV_FIELD(fields, _btnFeedback);
    KV_FIELD(fields, musicTog);
    KV_FIELD(fields, musicImg);
    KV_FIELD(fields, soundTog);
    KV_FIELD(fields, soundImg);
    KV_FIELD(fields, _imgAvatar);
    KV_FIELD(fields, _txtInfo);
    KV_FIELD(fields, _txtName);
    KV_FIELD(fields, _objSpaceTip);
}

void SettingView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    Screens().tsfSpace = _btnSpace->Object();
    // The player types this name, so any markup in it has to appear as plain characters instead of
    // changing how the text looks.
    _txtName->SetRichText(false);
    _txtInfo->SetRichText(false);
    closeBtn->onClick.Connect(this, [this] { Close(); });
    _btnSpace->onClick.Connect(this, [] { UIExtension::OpenUIForm(EnumUIForm::SpaceView); });
    _btnEdit->onClick.Connect(this, [] { UIExtension::OpenUIForm(EnumUIForm::UserInfoView); });
    _btnFeedback->onClick.Connect(this, Feedback);
    musicTog->onValueChanged.Connect(this, &SettingView::SetMusicUi);
    soundTog->onValueChanged.Connect(this, &SettingView::SetSoundUi);
}

void SettingView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    SetUi();
    BehaviorTrackerUtil::TrackShowProfilePage();
}

void SettingView::SetUi() {
    _objSpaceTip->SetActive(Player().HasRoomNews());
    musicTog->SetOn(Player().IsMusicOn());
    soundTog->SetOn(Player().IsSoundOn());
    _txtInfo->SetText(fmt::format("Version {}          {}", Product::kVersion, ShortUserIdText()));
    AvatarItem::ShowAvatar(_imgAvatar, Player().GetCurAvatarId());
    _txtName->SetText(Player().GetUserName());
}

void SettingView::SetMusicUi(bool isOn) {
    // Only a real change is saved. When SetUi puts the stored value into the toggle, a callback
    // from that writes nothing back, but the pictures are still set.
    if (Player().IsMusicOn() != isOn) {
        Player().SetIsMusicOn(isOn);
    }
    ShowSwitch(*musicTog, musicImg, "Music", isOn);
}

void SettingView::SetSoundUi(bool isOn) {
    if (Player().IsSoundOn() != isOn) {
        Player().SetIsSoundOn(isOn);
    }
    ShowSwitch(*soundTog, soundImg, "Sound", isOn);
}

void SettingView::Feedback() {
    // Subject and body are each escaped before they go into the link, where a bare "&" would end
    // the value and begin another parameter.
    const std::string subject = Url::Escape(fmt::format("Feedback for {}{}", Product::kName, Product::kVersion));
    Opener::OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", LaunchSettings::Get("FeedbackAddress"), subject, EmailBody()));
    BehaviorTrackerUtil::TrackClickFeedbackEvent();
}

std::string SettingView::EmailBody() {
    // The mail carries the whole id, not the shortened one that the page shows.
    const std::string userId = UserId();
    return Url::Escape(
        fmt::format("Please write your own message here.\n\n\n\n\nUser ID: {}\nOs version: {}\nDevice Model: {}"
                    "\nDevice Resolution: {}*{}\nAppVersion: {}",
                    userId.empty() ? "Anonymous" : userId, Device::OperatingSystem(), Device::Model(),
                    Screen::PixelWidth(), Screen::PixelHeight(), Product::kVersion));
}

}  // namespace kelvario
