/*
 * Decides which marks and offers the main view shows: the collection, shop and setting marks, the
 * golden gun and the alpaca. Each refresh works its answer out anew from the player's data or a
 * stored setting, so it can be called again at any time. The golden gun also loads an icon, which
 * arrives later through a callback.
 */
#include "ui/main/main_view.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/player/user_game_data_component.h"
#include "engine/animation/skeleton.h"
#include "engine/render/image.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/setting/setting_component.h"
#include "game/game_events.h"
#include "ui/main/world_art.h"
#include "util/loading/game_obj_loader.h"

namespace kelvario {
namespace {

// An event map's alpaca clip is numbered by how far its id lies above this.
constexpr int kAlpacaClipBase = 9999;

bool IsSet(std::string_view key) {
    return GameComponentCenter::Setting->GetBool(key, false);
}

}  // namespace

void MainView::OnGetCollection(const GetCollectionEventArgs& event) {
    if (event.IsNewOrUpgrade) {
        RefreshIdleMoney(false);
        // Shown without asking IsCollectionEntryTipShow, as the event itself is the news.
        SetCollectionMark(true, Player().GetNewOrUpgradeCollectionCount());
    }
}

void MainView::SetCollectionMark(bool isShown, int count) {
    imgCollectionTip->Object().SetActive(isShown);
    txtNewCollectionCount->SetText(std::to_string(count));
}

void MainView::RefreshCollectionMark() {
    SetCollectionMark(Player().IsCollectionEntryTipShow(), Player().GetNewOrUpgradeCollectionCount());
}

void MainView::RefreshShopMark() {
    objShopFree->SetActive(!Player().IsInEvent() && Player().GetDailyChestCount() > 0 && Player().CurrentMapId() > 1);
}

void MainView::RefreshSettingMark() {
    _objSettingTip->SetActive(Player().HasRoomNews());
}

void MainView::RefreshGoldenGun() {
    const bool isOffered = Player().GetCurrentStarCount() > 0 || Player().CurrentMapId() > 1;
    _objGoldenGun->SetActive(isOffered && !IsSet(Constant::UserGameData::UserGoldenGun()));

    // Only the last request is answered, and it replaces whatever icon is there by then.
    m_GoldenGunIconLoad.Renew();
    const auto place = [this](const std::shared_ptr<const ObjectTemplate>& icon) {
        // The old icon goes once its successor has arrived, so a load that brings nothing leaves
        // the button as it was.
        if (icon) {
            _btnGoldenGun->Object().DestroyChildren();
            Instantiate(*icon, &_btnGoldenGun->Object());
        }
    };
    GameObjLoader::LoadTemplateObj("Animation/GoldGunIcon_" + WorldArt::Key(), place, true, m_GoldenGunIconLoad);
}

void MainView::CheckAlpaca() {
    const bool isInEvent = Player().IsInEvent();
    // An event offers the alpaca even to a player who has not unlocked it, but one already in use
    // is hidden in either case.
    _objAlpaca->SetActive(!Player().IsUsingAlpaca() && (Player().IsAlpacaUnlocked() || isInEvent));
    // Event map 10001 gives 2 and so plays "animation2"; outside an event the clip is plain
    // "animation".
    const std::string number = isInEvent ? std::to_string(Player().CurrentMapId() - kAlpacaClipBase) : "";
    _sgAlpaca->Play("animation" + number, true);
}

}  // namespace kelvario
