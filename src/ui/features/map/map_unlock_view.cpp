/*
 * Presents the next map and, on a claim, pays out the finished one and starts the move. OnOpen
 * fills the page from the next map's row. Claim stops the income, grants the rewards and opens
 * MapChangedView, whose last steps start the income again.
 */
#include "ui/features/map/map_unlock_view.h"

#include <fmt/core.h>

#include "data/modules/data_map.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "services/analytics/behavior_tracker_util.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"
#include "util/text/double_extension.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

constexpr float kLabelWidth = 600;
constexpr float kGapAfterLabel = 15;
constexpr float kLabelY = -16.15f;
constexpr float kIncomeY = -7.1f;
constexpr float kFanfareDelay = 0.2f;

// Looks the rewards up by the player's current map, so it must run while that is still the
// finished one. The box is granted on each call; the avatar and the furniture only where the map
// has them.
void GrantRewardsOfCurrentMap() {
    const DataMap& maps = DataOf<DataMap>();
    const auto [boxType, boxCount] = maps.GetCurrentMapRewardBox();
    Player().AddBox(boxType, boxCount, "complete_map");
    if (int avatarId = 0; maps.TryGetMapAvatarId(Player().CurrentMapId(), avatarId)) {
        Player().AddNewAvatar(avatarId);
    }
    if (std::pair<int, int> furniture; maps.TryGetMapSpaceReward(Player().CurrentMapId(), furniture)) {
        Player().UnlockSpaceLevel(furniture.first, furniture.second);
    }
}

}  // namespace

KV_REGISTER_COMPONENT(MapUnlockView);

void MapUnlockView::Bind(Fields& fields) {
    GameFormEx::Bind(fields);
    KV_FIELD(fields, nameTxt);
    KV_FIELD(fields, incomeTxt);
    KV_FIELD(fields, desTra);
    KV_FIELD(fields, clickBtn);
    KV_FIELD(fields, closeBtn);
    KV_FIELD(fields, imgBg);
}

void MapUnlockView::OnInit(const std::any& userData) {
    GameFormEx::OnInit(userData);
    clickBtn->onClick.Connect(this, &MapUnlockView::Claim);
    closeBtn->onClick.Connect(this, [this] { Close(); });
    BehaviorTrackerUtil::TrackShowNewMapPageEvent();
}

void MapUnlockView::OnOpen(const std::any& userData) {
    GameFormEx::OnOpen(userData);
    const RowPtr<DRMap> next = DataOf<DataMap>().GetNextMapData();
    // With no next map there is nothing to offer, so the page closes before the row is read.
    if (!next) {
        Close();
        return;
    }
    SpriteLoader::SetSprite(imgBg, "Large/UnlockMap", fmt::format("UnlockMap_Map{}", next->Id));
    nameTxt->SetText(next->MapName);
    incomeTxt->SetText("x" + DoubleExtension::MinifyFormat(next->Multiple));

    // The label and the figure are centred as a pair.
    const float incomeWidth = incomeTxt->PreferredWidth();
    const float left = -(kLabelWidth + kGapAfterLabel + incomeWidth) / 2;
    desTra->SetLocalPosition({left + kLabelWidth / 2, kLabelY});
    incomeTxt->Object().SetLocalPosition({left + kLabelWidth + kGapAfterLabel + incomeWidth / 2, kIncomeY});
    // The delayed call captures nothing from the page, so it does not matter if the page has
    // closed by then.
    Timer::DelayAction(kFanfareDelay, [] { SoundExtension::PlaySound(EnumSound::NextMap); });
}

void MapUnlockView::Claim() {
    // The income stops before anything changes, so none is counted between the two maps.
    Player().StopCalculatingIncome();
    Close();
    GrantRewardsOfCurrentMap();
    UIExtension::OpenUIForm(EnumUIForm::MapChangedView);
    // Comes after the grant, which still needs the finished map's id.
    Player().InitNextMapUpgradeInfo(UserGameDataComponent::kNextMap, TypeOfMapUpgradeInfo::UpgradeMap);
}

}  // namespace kelvario
