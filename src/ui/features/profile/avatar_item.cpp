/*
 * Fills one avatar cell from the player's data and wires its toggle according to whether that
 * avatar has been won. A won cell joins the shared toggle group and saves the choice, while a
 * locked one stays out of the group and answers a tap with a tip. ShowAvatar is static, so that
 * other pages can draw an avatar without a cell.
 */
#include "ui/features/profile/avatar_item.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/ui/toggle.h"
#include "game/effects/animation_extension.h"
#include "services/analytics/behavior_tracker_util.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr int kFreeAvatars = 3;
constexpr int kTipFontSize = 54;
constexpr float kRestingY = 20.5f;
constexpr float kSelectedY = 28.5f;

}  // namespace

KV_REGISTER_COMPONENT(AvatarItem);

void AvatarItem::ShowAvatar(const Handle<Image>& image, int avatarId, bool isLocked) {
    // The suffix reads the other way round: a locked avatar 5 loads "UserInfo_Avatar5_Unlock", a
    // won one "UserInfo_Avatar5".
    SpriteLoader::SetSprite(image, Constant::Atlas::UserInfo,
                            fmt::format("UserInfo_Avatar{0}{1}", avatarId, isLocked ? "_Unlock" : ""));
}

void AvatarItem::Init(int avatarIndex, ToggleGroup& toggleGroup) {
    _avatarIndex = avatarIndex;
    SetUI();
    if (Player().HasCurAvatarObtained(avatarIndex)) {
        // The toggle takes its saved state before OnSelected is connected, so filling the grid
        // neither saves an avatar nor reports a change.
        _togAvatar->SetOn(avatarIndex == Player().GetCurAvatarId());
        _togAvatar->SetGroup(&toggleGroup);
        _togAvatar->onValueChanged.Connect(this, &AvatarItem::OnSelected);
    } else {
        _togAvatar->onValueChanged.Connect(this, &AvatarItem::OnLockedTapped);
    }
}

void AvatarItem::Bind(Fields& fields) {
    KV_FIELD(fields, _togAvatar);
    KV_FIELD(fields, _imgAvatar);
    KV_FIELD(fields, _goSelecting);
    KV_FIELD(fields, _goSelected);
}

void AvatarItem::SetUI() {
    ShowAvatar(_imgAvatar, _avatarIndex, !Player().HasCurAvatarObtained(_avatarIndex));
    SetSelection(_avatarIndex == Player().GetCurAvatarId());
}

void AvatarItem::SetSelection(bool isSelect) {
    _goSelecting->SetActive(isSelect);
    _goSelected->SetActive(isSelect);
    _imgAvatar->Object().SetLocalPosition({0.0f, isSelect ? kSelectedY : kRestingY});
}

void AvatarItem::OnSelected(bool isOn) {
    if (isOn) {
        if (_avatarIndex != Player().GetCurAvatarId()) {
            BehaviorTrackerUtil::TrackChangeAvatar();
        }
        Player().SetAvatarId(_avatarIndex);
    }
    SetSelection(isOn);
}

void AvatarItem::OnLockedTapped(bool) {
    // The avatar's number runs three ahead of the story's: avatar 4 asks for Story 1, avatar 7 for
    // Story 4.
    AnimationExtension::ShowTip(fmt::format("Complete Story {0} to unlock", _avatarIndex - kFreeAvatars), {},
                                kTipFontSize, EffectLayer::kTips);
}

}  // namespace kelvario
