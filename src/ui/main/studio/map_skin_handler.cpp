/*
 * Loads the studio of the player's map and feeds it upgrades at the right moment. Events collect
 * big and small upgrades in two lists, which SetSkin empties when a refresh is asked for or enough
 * pages have closed. The start of a story takes the big ones instead and plays them as a routine.
 * A change of map drops both lists and replaces the studio, and m_MapId tells whether the studio
 * at hand still belongs to the player's map.
 */
#include "ui/main/studio/map_skin_handler.h"

#include "data/player/user_game_data_component.h"
#include "engine/core/guarded.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/event/event_component.h"
#include "framework/ui/ui_component.h"
#include "framework/ui/ui_events.h"
#include "game/game_events.h"
#include "ui/main/studio/background_skin.h"
#include "util/loading/game_obj_loader.h"

namespace kelvario {

KV_REGISTER_COMPONENT(MapSkinHandler);

void MapSkinHandler::Bind(Fields& fields) {
    KV_FIELD(fields, _bgContent);
}

void MapSkinHandler::OnEnable() {
    m_Events.Subscribe(this, &MapSkinHandler::AddSkin);
    m_Events.Subscribe(this, &MapSkinHandler::AddSmallSkin);
    m_Events.Subscribe(this, &MapSkinHandler::OnStoryStateChanged);
    m_Events.Subscribe<MapChangedEventArgs>(this, &MapSkinHandler::RefreshUiOnMapChanged);
    m_Events.Subscribe<RefreshSkinEventArgs>(this, &MapSkinHandler::SetSkin);
    m_Events.Subscribe<CloseUIFormCompleteEventArgs>(this, &MapSkinHandler::OnUIFormClosed);
}

void MapSkinHandler::SetMapBaseObj(bool changeMap) {
    // The running routine works on the studio that is about to be destroyed, so it is stopped
    // first and its completion event raised in its place.
    if (m_StoryUpgrades.IsRunning()) {
        ReleaseStory();
    }
    if (_backgroundSkin) {
        _backgroundSkin->Object().Destroy();
    }
    // A scene that is still on its way would be a second studio.
    m_Loading.Renew();
    m_MapId = Player().CurrentMapId();
    const auto show = [this, changeMap](const auto& scene) { ShowScene(scene.get(), changeMap); };
    GameObjLoader::LoadObj(fmt::format("Map{}/MapBg", m_MapId), show, false, m_Loading);
}

void MapSkinHandler::ShowScene(const ObjectTemplate* scene, bool changeMap) {
    if (scene) {
        Guarded([&] { _backgroundSkin = Instantiate(*scene, _bgContent.Get()).GetComponent<BackgroundSkin>(); });
    }
    if (_backgroundSkin) {
        Guarded([this] { _backgroundSkin->Init(); });
    } else {
        Log::Error("Map {} has no studio to show.", m_MapId);
    }
    // Only a change of map has someone waiting for the report. With a studio it comes once the
    // pictures are checked, without one at once.
    if (changeMap && _backgroundSkin) {
        _backgroundSkin->CheckAsset();
    } else if (changeMap) {
        // The transition stays shut until it hears this.
        GameComponentCenter::Event->FireNow(this, LoadMapAssetFinishedEventArgs::Create());
    }
}

bool MapSkinHandler::ShowsCurrentMap() const {
    return _backgroundSkin && m_MapId == Player().CurrentMapId();
}

void MapSkinHandler::AddSkin(const NewSkinEventArgs& event) {
    // One entry for each item, holding the latest stage: if stages 2 and 3 are bought under a
    // page, only 3 is played. The item keeps its place in the order.
    const auto waiting = std::ranges::find(_skinInfos, event.UpgradeItemId, &SkinInfo::itemId);
    if (waiting == _skinInfos.end()) {
        _skinInfos.push_back({event.UpgradeItemId, event.BigLevel});
    } else {
        waiting->bigLevel = event.BigLevel;
    }
}

void MapSkinHandler::AddSmallSkin(const SmallUpgradeEventArgs& event) {
    _smallUpgradeInfo.insert(event.itemId);
}

void MapSkinHandler::SetSkin() {
    // Both lists are emptied before the map is checked, so upgrades that cannot be shown are
    // dropped and do not turn up in a later studio.
    const std::set<int> smallUpgrades = std::exchange(_smallUpgradeInfo, {});
    const SkinInfos bigUpgrades = std::exchange(_skinInfos, {});
    if (!ShowsCurrentMap()) {
        return;
    }
    for (const int itemId : smallUpgrades) {
        // A big upgrade outdoes a small one of the same item. With small ones for 4 and 7 and a
        // big one for 7, item 4 flashes and item 7 only changes its stage.
        if (!FindSkinInfo(bigUpgrades, itemId)) {
            _backgroundSkin->SmallUpgrade(itemId);
        }
    }
    _backgroundSkin->UpgradeSkin(bigUpgrades);
}

void MapSkinHandler::OnUIFormClosed() {
    const UIComponent& ui = *GameComponentCenter::UI;
    // Upgrades go on waiting while a form is loading or two or more are loaded.
    if (!ui.IsLoadingAnyUIForm() && ui.GetAllLoadedUIForms().size() < 2) {
        SetSkin();
    }
}

void MapSkinHandler::OnStoryStateChanged(const StoryStateChangedEventArgs& event) {
    if (event.isEnd) {
        return;
    }
    // Small upgrades are not played for a story; they are simply forgotten.
    _smallUpgradeInfo.clear();
    SkinInfos upgrades = std::exchange(_skinInfos, {});
    if (ShowsCurrentMap()) {
        m_StoryUpgrades = StartRoutine(_backgroundSkin->StoryUpgradeSkin(std::move(upgrades)));
    } else {
        // The story still gets its completion event when this map's studio is not there, otherwise
        // it would wait for good.
        ReleaseStory();
    }
}

// Lets a story go on that waits for upgrades which cannot be shown.
void MapSkinHandler::ReleaseStory() {
    m_StoryUpgrades.Stop();
    GameComponentCenter::Event->Fire(this, StoryUpgradeAnimCompleteEventArgs::Create());
}

void MapSkinHandler::RefreshUiOnMapChanged() {
    // What was waiting belongs to the map just left, so it is cleared before the new studio can
    // receive it.
    _skinInfos.clear();
    _smallUpgradeInfo.clear();
    if (_backgroundSkin) {
        _backgroundSkin->PlayIdle();
    }
    SetMapBaseObj(true);
}

}  // namespace kelvario
