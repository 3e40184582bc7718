/*
 * Fills one cell of the map list. Init compares the map's id with the player's current one and
 * picks the picture, the name's place and the visible parts from that; the current map also gets
 * its star progress and chest count.
 */
#include "ui/features/map/map_view_item.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/modules/data_map.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "ui/widgets/progress_animation.h"
#include "util/loading/sprite_loader.h"
#include "util/text/double_extension.h"

namespace kelvario {
namespace {

// What differs by state: the ending of the sprite's name and where the map's name sits.
struct Look {
    std::string_view picture;
    Vec2 namePosition;
};

constexpr Look kLocked{"Lock", {0, -236.5f}};
constexpr Look kCurrent{"Unlock", {36, -282.5f}};
constexpr Look kFinished{"Finish", {0, -282.5f}};

}  // namespace

KV_REGISTER_COMPONENT(MapViewItem);

void MapViewItem::Bind(Fields& fields) {
    KV_FIELD(fields, lockObj);
    KV_FIELD(fields, progress);
    KV_FIELD(fields, previewImg);
    KV_FIELD(fields, signObj);
    KV_FIELD(fields, doneObj);
    KV_FIELD(fields, nameTxt);
    KV_FIELD(fields, desTxt);
    KV_FIELD(fields, txtIncomeTip);
    KV_FIELD(fields, _txtChestCount);
}

void MapViewItem::Init(const DRMap& mapInfo) {
    // Ids stand for the order of play: with the player on map 3, map 4 is locked, map 3 is current
    // and map 2 is finished.
    const bool isLocked = mapInfo.Id > Player().CurrentMapId();
    const bool isCurrent = mapInfo.Id == Player().CurrentMapId();
    const Look& look = isLocked ? kLocked : isCurrent ? kCurrent : kFinished;

    Object().SetName(fmt::format("Map{}", mapInfo.Id));
    nameTxt->SetText(fmt::format("{}. {}", mapInfo.Id, mapInfo.MapName));
    nameTxt->Object().SetLocalPosition(look.namePosition);
    // The state's picture completes the sprite name, so a locked map 4 uses Map_4_Lock.
    SpriteLoader::SetSprite(previewImg, Constant::Atlas::Map, fmt::format("Map_{}_{}", mapInfo.Id, look.picture));
    // MapView fills the same cells again on later openings, so each part is switched on or off
    // explicitly and nothing stays from the last state.
    lockObj->SetActive(isLocked);
    progress->Object().SetActive(isCurrent);
    signObj->SetActive(isCurrent);
    doneObj->SetActive(!isLocked && !isCurrent);
    if (isLocked) {
        txtIncomeTip->SetText("Income x" + Strings::ToLower(DoubleExtension::MinifyIntFormat(mapInfo.Multiple)));
    } else if (isCurrent) {
        // ShowProgress reads the player's current map and not mapInfo, so it is right for that one
        // cell only.
        ShowProgress();
    }
}

void MapViewItem::ShowProgress() {
    progress->Set(Player().GetCurrentMapProgress(), false, true);
    desTxt->SetText(fmt::format("{} / {}", DoubleExtension::MinifyFormat(Player().GetCurrentStarCount()),
                                DoubleExtension::MinifyFormat(Player().GetTotalNeedStarCount())));
    // The second value of the pair is the number of boxes, the same number that MapUnlockView
    // grants when the map is claimed.
    _txtChestCount->SetText(fmt::format("x{}", DataOf<DataMap>().GetCurrentMapRewardBox().second));
}

}  // namespace kelvario
