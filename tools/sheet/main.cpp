// kelvario-sheet: takes a screenshot of every studio as it starts and fully upgraded, with the main screen on top.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/player/user_game_data_component.h"
#include "play/career.h"
#include "play/driver.h"
#include "play/temporary_folder.h"

namespace kelvario {
namespace {

using Career::BuyUpToStage;
using Career::CloseWhatCovers;
using Career::FinishMap;
using Career::kLastMap;
using Career::WaitForTheMap;

// A fixed Saturday noon, UTC, as in the played scenarios.
constexpr std::int64_t kStart = 1'798'286'400;
constexpr int kEventMaps[] = {10001, 10002};
// Props have at most four stages, so the fourth is the fully upgraded shot.
constexpr int kLastShownStage = 4;

// Lets the studio come to rest, closes what covers it and takes the shot.
void Settle(Driver& driver, const std::filesystem::path& file) {
    driver.Wait(2);
    CloseWhatCovers(driver);
    driver.Wait(1.5);
    driver.Shot(file.string());
    std::cout << file.string() << '\n' << std::flush;
}

// A launch on the saved state draws the studio from what is owned, with no upgrade waiting to be shown.
void ShootNormalMap(Driver& driver, const std::filesystem::path& folder, bool stages) {
    const int map = Player().CurrentMapId();
    Settle(driver, folder / fmt::format("map{:05}_bare.png", map));
    for (int stage = 1; stages && stage < kLastShownStage; ++stage) {
        BuyUpToStage(stage);
        driver.Restart();
        driver.Until("MainView");
        Settle(driver, folder / fmt::format("map{:05}_stage{}.png", map, stage));
    }
    FinishMap();
    driver.Restart();
    driver.Until("MainView");
    Settle(driver, folder / fmt::format("map{:05}_full.png", map));
}

// A launch always opens the career, so an event studio is drawn anew by leaving it and coming back.
void ShootEventMap(Driver& driver, const std::filesystem::path& folder, int map, int careerMap, bool stages) {
    const auto enter = [&] {
        Player().ChangeToEvent(map);
        WaitForTheMap(driver, map);
    };
    const auto reenter = [&] {
        Player().ChangeToNormal();
        WaitForTheMap(driver, careerMap);
        enter();
    };
    enter();
    Settle(driver, folder / fmt::format("map{:05}_bare.png", map));
    for (int stage = 1; stages && stage < kLastShownStage; ++stage) {
        BuyUpToStage(stage);
        reenter();
        Settle(driver, folder / fmt::format("map{:05}_stage{}.png", map, stage));
    }
    FinishMap();
    reenter();
    Settle(driver, folder / fmt::format("map{:05}_full.png", map));
    Player().ChangeToNormal();
    WaitForTheMap(driver, careerMap);
}

int Run(const std::filesystem::path& folder, int firstMap, int lastMap, bool events, bool stages) {
    std::filesystem::create_directories(folder);
    TemporaryFolder data;
    Driver driver({.dataDir = data.Path(), .seed = 1, .now = kStart});
    driver.Until("MainView");
    driver.UntilReachable("TapArea", 60);
    // The first guide asks for a hold and points at the desk until it has had one.
    driver.Hold("TapArea", 3);
    driver.Wait(2);
    for (int map = 1; map <= lastMap; ++map) {
        if (map >= firstMap) {
            ShootNormalMap(driver, folder, stages);
        }
        if (map < lastMap) {
            // Moves on as a player does, by the dial and the page of the next map.
            if (map < firstMap) {
                Career::MoveToNextMap(driver);
            } else {
                Career::TurnTheDial(driver);
            }
        }
    }
    for (const int map : events ? std::vector<int>(std::begin(kEventMaps), std::end(kEventMaps)) : std::vector<int>{}) {
        ShootEventMap(driver, folder, map, lastMap, stages);
    }
    for (const std::string& error : driver.Errors()) {
        std::cerr << "  " << error << '\n';
    }
    return driver.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kelvario

int main(int argc, char** argv) {
    using namespace kelvario;
    CLI::App app{"Takes a screenshot of every studio, bare and fully upgraded, as a player sees it."};
    std::string folder = "build/sheet";
    int firstMap = 1;
    int lastMap = kLastMap;
    bool events = true;
    app.add_option("--out", folder, "The folder for the screenshots");
    app.add_option("--from", firstMap, "The first map to shoot")->check(CLI::Range(1, kLastMap));
    app.add_option("--to", lastMap, "The last map to shoot")->check(CLI::Range(1, kLastMap));
    bool stages = false;
    app.add_flag("!--no-events", events, "Leave out the event maps");
    app.add_flag("--stages", stages, "Also shoot every prop at its first, second and third stage");
    CLI11_PARSE(app, argc, argv);
    if (firstMap > lastMap) {
        std::cerr << "kelvario-sheet: --from " << firstMap << " comes after --to " << lastMap << '\n';
        return EXIT_FAILURE;
    }
    try {
        return Run(folder, firstMap, lastMap, events, stages);
    } catch (const std::exception& error) {
        std::cerr << "kelvario-sheet: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
