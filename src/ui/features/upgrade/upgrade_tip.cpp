/*
 * Counts the items of one upgrade type whose next level is affordable and shows the number as a
 * badge. SetUI does the whole job from current data, so the events serve merely as signals to
 * count again.
 */
#include "ui/features/upgrade/upgrade_tip.h"

#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"
#include "game/game_events.h"
#include "game/screen_links.h"

namespace kelvario {

KV_REGISTER_COMPONENT(UpgradeTip);

void UpgradeTip::Bind(Fields& fields) {
    // The scene names the type as text; these are the names it may use.
    fields.Choice("upgradeType", upgradeType,
                  {{"Property", EnumUpgradeType::Property},
                   {"Equipment", EnumUpgradeType::Equipment},
                   {"Fashion", EnumUpgradeType::Fashion},
                   {"Ability", EnumUpgradeType::Ability}});
    KV_FIELD(fields, tipObj);
    KV_FIELD(fields, countTxt);
}

void UpgradeTip::Listen(EventSubscriber& events) {
    events.Subscribe<UserMoneyChangedEventArgs>(this, &UpgradeTip::SetUI);
    events.Subscribe<MapChangedEventArgs>(this, &UpgradeTip::SetUI);
    // The money changes before the level does, so the count made then still had the price of the level just bought.
    events.Subscribe<DoUpgradeEventArgs>(this, &UpgradeTip::SetUI);
    // Counts once at the start, as the badge would otherwise wait for the first event.
    SetUI();
}

void UpgradeTip::SetUI() {
    const auto count = std::ranges::count_if(DataOf<DataUpgradeItem>().GetUpgradeItemListByType(upgradeType),
                                             DataExtension::CanAffordNextLevel);
    countTxt->SetText(std::to_string(count));
    tipObj->SetActive(count > 0);
    if (count > 0) {
        // A count of zero leaves this shared flag alone, since a badge of another type may have
        // raised it.
        Screens().CanUpgrade = true;
    }
}

}  // namespace kelvario
