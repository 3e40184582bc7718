/*
 * Kills and restarts one game over and over, and checks after each start that nothing precious on
 * the disk before the kill is gone. RunKills makes the save once; then PlaySome changes it, the
 * disk is read, the driver restarts and LostValues compares. Folder, driver and monkey serve the
 * whole run, so each round builds on the state the last one left, and the first fault ends the
 * run.
 */
#include <fmt/format.h>

#include <ostream>

#include "abuse/abuse.h"
#include "abuse/monkey.h"
#include "abuse/saves.h"
#include "data/modules/data_map.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/platform/preferences.h"
#include "game/boosters/ad_booster_component.h"
#include "play/temporary_folder.h"
#include "ui/ui_extension.h"

namespace kelvario {
namespace {

constexpr double kBootLimit = 120;

// What a player does between two kills: random moves, now and then a purchase, a change of bullion or of map.
void PlaySome(Driver& driver, Monkey& monkey) {
    for (int moves = monkey.Uniform(0, 30); moves > 0; --moves) {
        monkey.Act();
    }
    if (!Player().IsInEvent() && !driver.IsOpen("MapChangedView")) {
        // Below 6 it buys upgrades, from 6 to 9 it changes the bullion, 10 moves to the next map
        // if there is one, and higher values do nothing.
        const int choice = monkey.Uniform(0, 19);
        if (choice < 6) {
            for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
                Player().DoUpgradeById(item->Id, 0);
            }
        } else if (choice < 10) {
            Player().ChangeBullion(monkey.Uniform(0, 1) == 0, monkey.Uniform(1, 50), "");
        } else if (choice == 10 && Player().CurrentMapId() < std::ssize(DataOf<DataMap>().GetAllMapData())) {
            // As the debug panel moves on to the next map.
            Player().ClearTools();
            GameComponentCenter::AdBooster->ClearAds();
            Player().StopCalculatingIncome();
            UIExtension::OpenUIForm(EnumUIForm::MapChangedView);
            Player().InitNextMapUpgradeInfo(Player().CurrentMapId() + 1, TypeOfMapUpgradeInfo::UpgradeMap);
        }
    }
    // The moment of the kill: any frame, also in the middle of a hold.
    if (monkey.Uniform(0, 3) == 0 && driver.CanReach("TapArea")) {
        // Pressed and not released here, so the kill can fall into the hold.
        driver.Press("TapArea");
    }
    driver.Wait(monkey.Uniform(0, 90) * Driver::kFrameSeconds);
}

}  // namespace

void RunKills(AbuseRun& run) {
    TemporaryFolder folder;
    std::unique_ptr<Driver> driver;
    try {
        driver = MakeSave(SaveKind::Middle, folder.Path(), run.seed);
    } catch (const std::exception& error) {
        return run.Fault("kills", "making the save", error.what());
    }
    Monkey monkey(*driver, run.seed * 104729);
    // Errors logged while the save was made lie before this mark and are not held against the
    // first kill.
    std::size_t knownErrors = driver->Errors().size();
    for (int kill = 1; kill <= run.count; ++kill) {
        const std::string where = fmt::format("kill {}", kill);
        try {
            try {
                PlaySome(*driver, monkey);
            } catch (const PlayError& error) {
                // A game that has quit by itself is accepted, and the round goes on to the
                // restart; other play errors reach the outer handler and become a fault.
                if (std::string_view(error.what()).find("has quit") == std::string_view::npos) {
                    throw;
                }
            }
            // Read after playing, so bullion spent in this round is no loss, and from the disk, so
            // progress that was not yet saved is not demanded back.
            const PreferenceMap saved = ReadSavedPreferences(folder.Path());
            driver->KillAndRestart(monkey.Uniform(0, 1) == 0 ? 0 : monkey.Uniform(1, 7200));
            driver->Until("MainView", kBootLimit);
            if (const std::string lost = LostValues(saved, Preferences::All()); !lost.empty()) {
                return run.Fault("kills", where, "lost " + lost + "\n  after:\n" + monkey.History());
            }
            if (const std::string errors = run.NewErrors(driver->Errors(), knownErrors); !errors.empty()) {
                return run.Fault("kills", where, "errors were logged:" + errors + "\n  after:\n" + monkey.History());
            }
            // Moves the mark past lines already judged, so that the next round sees only its own.
            knownErrors = driver->Errors().size();
        } catch (const std::exception& error) {
            return run.Fault("kills", where, std::string(error.what()) + "\n  after:\n" + monkey.History());
        }
    }
    run.Out() << fmt::format("kills: {} kills, every start worked and kept what was saved\n", run.count);
}

}  // namespace kelvario
