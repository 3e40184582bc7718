/*
 * Brings the player's career forward in two ways: levels are bought directly through the player's
 * data, while the move to another map is made by taps in the running game. MoveToNextMap joins the
 * two, relaunching in between, and WaitForTheMap confirms the arrival. The purchases work on the
 * current map's items, so that map has to be loaded first.
 */
#include "play/career.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/modules/data_upgrade_info_map.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "play/driver.h"
#include "play/scene_query.h"

namespace kelvario::Career {
namespace {

// With half a second of waiting in each try, CloseWhatCovers gives up after about 60 seconds.
constexpr int kMostTries = 120;
constexpr double kRestSeconds = 2;

}  // namespace

void BuyUpToStage(int stage) {
    for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
        // An item without a first level gets one whatever the stage. After that its BigLevel
        // decides, and an item that runs out of levels ends the loop early.
        for (RowPtr<DRUpgradeInfoMap> owned = Player().GetUpgradeInfoById(item->Id);
             (!owned || owned->Level < 1 || owned->BigLevel < stage) &&
             Player().GetNextLevelUpgradeInfoById(item->Id);) {
            owned = Player().DoUpgradeById(item->Id, 0);
        }
    }
}

void FinishMap() {
    for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
        while (Player().GetNextLevelUpgradeInfoById(item->Id)) {
            Player().DoUpgradeById(item->Id, 0);
        }
    }
}

bool IsMapFinished() {
    const auto& items = DataOf<DataUpgradeItem>().CurrentMapUpgradeItem();
    // none_of holds for an empty list, so without the first test a map with no items would pass as
    // finished.
    return !items.empty() && std::ranges::none_of(items, [](const auto& item) {
        return Player().GetNextLevelUpgradeInfoById(item->Id) != nullptr;
    });
}

bool IsStudioUncovered(const Driver& driver) {
    const std::vector<std::string> forms = SceneQuery::OpenForms();
    return !forms.empty() && forms.back() == "MainView" && driver.CanReach("TapArea");
}

void CloseWhatCovers(Driver& driver) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (IsStudioUncovered(driver)) {
            return;
        }
        const std::vector<std::string> forms = SceneQuery::OpenForms();
        const std::string top = forms.empty() ? "" : forms.back();
        // Only the first target in reach is tapped in each try, from the most specific to any
        // Close. The wait then lets the page react before the open forms are read again.
        for (const std::string& target : {std::string("MoveIn"), top + "/Close", top, std::string("Close")}) {
            if (!top.empty() && driver.CanReach(target)) {
                driver.Tap(target);
                break;
            }
        }
        driver.Wait(0.5);
    }
    throw PlayError("something stays open above the studio");
}

void WaitForTheMap(Driver& driver, int map) {
    // The map number is compared only after the data is loaded and the transition is gone.
    driver.WaitFor("the map", [] { return Player().IsLoadAllData(); });
    driver.WaitFor("the map change", [&] { return !driver.IsOpen("MapChangedView"); });
    if (Player().CurrentMapId() != map) {
        throw PlayError(fmt::format("the player is on map {} instead of map {}", Player().CurrentMapId(), map));
    }
}

void TurnTheDial(Driver& driver) {
    // Read before the tap, because the move changes it: from map 4 the arrival is checked against
    // 5.
    const int map = Player().CurrentMapId();
    // The dial fills up with the last upgrades before it takes a tap.
    driver.Wait(kRestSeconds);
    CloseWhatCovers(driver);
    driver.Tap("Dial");
    driver.Wait(1);
    // Answers the pages that follow the tap, MoveIn before the others.
    CloseWhatCovers(driver);
    WaitForTheMap(driver, map + 1);
}

void MoveToNextMap(Driver& driver) {
    FinishMap();
    driver.Restart();
    driver.Until("MainView");
    CloseWhatCovers(driver);
    TurnTheDial(driver);
}

}  // namespace kelvario::Career
