#include "game/startup/asset_preload.h"

#include <fmt/core.h>

#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "framework/resource/resource_component.h"
#include "game/game_component_center.h"
#include "game/startup/background_switcher.h"
#include "game/startup/procedures.h"
#include "util/loading/game_obj_loader.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {

std::function<void()> AssetPreload::BeginLoad() {
    ++_count;
    return [this] { LoadCompleted(); };
}

void AssetPreload::Preload() {
    PreloadStudio(Player().CurrentMapId());
    for (const std::string& picture : GameComponentCenter::Resource->GetAllPreloadPicsName()) {
        SpriteLoader::PreloadSprite(picture, BeginLoad(), this);
    }
    if (!Player().IsWatchedFirstVideo()) {
        PreloadTemplate(ProcedureMain::kIntroTemplate);
    }
    PreloadTemplate("UI/MainView/MainView");
}

void AssetPreload::PreloadTemplate(std::string_view name) {
    const auto onLoaded = [done = BeginLoad()](const auto&) { done(); };
    GameObjLoader::LoadTemplateObj(name, onLoaded, true, this);
}

void AssetPreload::PreloadStudio(int mapId) {
    const auto onLoaded = [this, mapId, done = BeginLoad()](const std::shared_ptr<const ObjectTemplate>& studio) {
        done();
        if (!studio) {
            return;
        }
        // A copy that never wakes, only to ask its props.
        SceneObject& copy = Instantiate(*studio, nullptr, Activation::Inactive);
        for (const IBackgroundSwitcher* prop : copy.GetComponentsInChildren<IBackgroundSwitcher>()) {
            PreloadProp(mapId, *prop);
        }
        copy.Destroy();
    };
    GameObjLoader::LoadObj(fmt::format("Map{}/MapBg", mapId), onLoaded, true, this);
}

void AssetPreload::PreloadProp(int mapId, const IBackgroundSwitcher& prop) {
    const auto item = DataOf<DataUpgradeItem>().GetUpgradeItemById(prop.UpgradeItemId());
    const auto level = item ? Player().GetUpgradeInfoById(item->Id) : nullptr;
    if (!level) {
        return;
    }
    const std::string name = fmt::format("Map_{0}{1}", item->ResourceName, level->BigLevel);
    const int imageCount = prop.StaticImageCount();
    for (int i = 0; i < imageCount; ++i) {
        PreloadSprite(mapId, imageCount == 1 ? name : fmt::format("{}_{}", name, i));
    }
}

void AssetPreload::PreloadSprite(int mapId, const std::string& spriteName) {
    SpriteLoader::PreloadMapSprite(mapId, spriteName, BeginLoad(), this);
}

}  // namespace kelvario
