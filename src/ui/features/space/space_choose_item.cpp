/*
 * Draws one level cell of the room's bar and its selection. Init ties the cell to a category and
 * level, joins the toggle group and paints it. SetUI reads the player's data afresh, so it can be
 * called again after a purchase, while ShowSelected follows the toggle alone.
 */
#include "ui/features/space/space_choose_item.h"

#include <fmt/core.h>

#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"
#include "ui/features/space/space_item.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr float kBackScale = 1.05f;
constexpr float kSelectedGrowth = 1.1f;

}  // namespace

KV_REGISTER_COMPONENT(SpaceChooseItem);

void SpaceChooseItem::Bind(Fields& fields) {
    KV_FIELD(fields, _imgIcon);
    KV_FIELD(fields, _imgBg);
    KV_FIELD(fields, _objSelected);
    KV_FIELD(fields, _objTip);
    KV_FIELD(fields, _toggle);
}

Toggle* SpaceChooseItem::toggle() const {
    return _toggle.Get();
}

void SpaceChooseItem::Init(int id, int level, ToggleGroup* group, bool isOn) {
    _id = id;
    _level = level;
    // Set silently and shown by hand below, so that building the bar sends no change for the cell
    // that starts selected.
    _toggle->SetOnWithoutNotify(isOn);
    _toggle->SetGroup(group);
    ShowSelected(isOn);
    _toggle->onValueChanged.Connect(this, &SpaceChooseItem::ShowSelected);
    SetUI();
}

void SpaceChooseItem::ShowSelected(bool isOn) {
    _imgBg->Object().SetLocalScale(isOn ? kSelectedGrowth * kBackScale : kBackScale);
    _objSelected->SetActive(isOn);
}

void SpaceChooseItem::SetUI() {
    SpriteLoader::SetSprite(_imgIcon, SpaceItem::kFolder, fmt::format("Space_Icon_{0}_{1}", _id, _level));
    _objTip->SetActive(Player().IsSpaceNew(_id, _level));
    std::string_view back = "Event_Milestones_Normal_Bg";
    // Ownership is checked first: not owned is Normal, owned is Finish, owned and in use is
    // Active.
    if (Player().IsSpaceUnlocked(_id, _level)) {
        back = Player().GetCurSpaceLevel(_id) == _level ? "Event_Milestones_Active_Bg" : "Event_Milestones_Finish_Bg";
    }
    SpriteLoader::SetSprite(_imgBg, "Event", back);
}

}  // namespace kelvario
