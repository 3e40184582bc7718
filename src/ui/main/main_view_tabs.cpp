/*
 * Runs the toggles that open the upgrade lists and gives them and the collection button their
 * sprites. One list is open at a time: _lastUpgradeViewIndex holds its type, or 0 for none, and
 * _upgradeViewId the form to close. A toggle reaches OpenUpgradeList through OnTypeToggled, while
 * GoToUpgrade calls it directly to name an item. Opening closes the former list first.
 */
#include "ui/main/main_view.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/modules/data_collection.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/ui/ui_component.h"
#include "ui/features/upgrade/upgrade_view.h"
#include "ui/main/world_art.h"
#include "ui/ui_extension.h"
#include "util/loading/sprite_loader.h"

namespace kelvario {
namespace {

constexpr Vec2 kToggleSize{230, 136};
constexpr Vec2 kToggleSizeBesideCollection{191, 136};

}  // namespace

Toggle* MainView::ToggleOf(int typeId) const {
    // Type ids count from 1 and the array from 0, so type 1 is entry 0. Other ids give null.
    const bool exists = typeId >= 1 && typeId <= std::ssize(_togTypes);
    return exists ? _togTypes[typeId - 1].Get() : nullptr;
}

void MainView::OnTypeToggled(int typeId, bool isOn) {
    // GoToUpgrade has already opened this type when its toggle turns on; without the check the
    // list would open again without its item.
    if (isOn && typeId != _lastUpgradeViewIndex) {
        // When type 2 opens before toggle 1 reports off, the index is already 2, so the late
        // report closes nothing.
        OpenUpgradeList(typeId, 0);
    } else if (!isOn && typeId == _lastUpgradeViewIndex) {
        CloseUpgradeList();
    }
    SetToggleIcon(typeId, isOn);
}

void MainView::OpenUpgradeList(int typeId, int itemId) {
    CloseUpgradeList();
    _lastUpgradeViewIndex = typeId;
    _upgradeViewId = UIExtension::OpenUIForm(EnumUIForm::UpgradeView, UpgradeViewOpenArgs{typeId, itemId});
}

// By serial id, which also calls off a list that is still loading; that one would keep the next from opening.
void MainView::CloseUpgradeList() {
    _lastUpgradeViewIndex = 0;
    // The id is taken out before the form closes, so a second call finds nothing left to close.
    if (const std::optional<int> serialId = std::exchange(_upgradeViewId, std::nullopt)) {
        GameComponentCenter::UI->CloseUIForm(*serialId);
    }
}

void MainView::GoToUpgrade(int typeId, int itemId) {
    if (Toggle* toggle = ToggleOf(typeId)) {
        // The list opens before the toggle turns on, because OnTypeToggled would otherwise open it
        // with item 0. An unknown type does nothing.
        OpenUpgradeList(typeId, itemId);
        toggle->SetOn(true);
    }
}

void MainView::GoToCheapestUpgrade() {
    const int itemId = DataExtension::GetCheapestUpgradeItemId();
    GoToUpgrade(DataOf<DataUpgradeItem>().GetUpgradeItemTypeById(itemId), itemId);
}

void MainView::SetTypeIcons() {
    const bool hasCollection = !DataOf<DataCollection>().CollectionDataIsEmpty();
    _objCollection->SetActive(hasCollection);
    if (hasCollection) {
        // On event map 10001 the normal sprite is "Home_Collection_Button_Normal_10001"; elsewhere
        // the name has no suffix.
        const std::string suffix = Player().IsInEvent() ? fmt::format("_{}", Player().CurrentMapId()) : "";
        const std::string pressed = "Home_Collection_Button_Active" + suffix;
        SpriteLoader::SetSprite(btnCollection->TargetImage(), Constant::Atlas::MainView,
                                "Home_Collection_Button_Normal" + suffix);
        // The pressed sprite is fetched in the callback, once the preload has brought it in.
        SpriteLoader::PreloadSprite(
            Constant::Atlas::MainView, pressed,
            [this, pressed] {
                btnCollection->SetPressedSprite(SpriteLoader::GetSprite(Constant::Atlas::MainView, pressed));
            },
            this);
    }
    for (const EnumUpgradeType type : kUpgradeTypes) {
        const int typeId = static_cast<int>(type);
        SetToggleIcon(typeId, false);
        // The toggles give up 39 of their width each when the collection button stands beside
        // them.
        ToggleOf(typeId)->Object().SetSize(hasCollection ? kToggleSizeBesideCollection : kToggleSize);
    }
}

void MainView::SetToggleIcon(int typeId, bool isOpen) {
    // Expects a valid type id, as it indexes the icons directly.
    WorldArt::SetTypeIcon(imgTogs[typeId - 1], typeId, isOpen);
    SpriteLoader::SetSprite(ToggleOf(typeId)->TargetImage(), Constant::Atlas::MainView,
                            isOpen ? "MainView_BottomPressBtn" : "MainView_BottomBtn");
}

}  // namespace kelvario
