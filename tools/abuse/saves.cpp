/*
 * Brings a new game to one of three starting points by driving it and setting the player's data
 * directly. All kinds share the launch, the first hint and a long hold; the middle and event saves
 * add a later map, finished stories, money and upgrades, and the event save then joins an open
 * season. The order matters, since the upgrades bought are those of the map the player is on at
 * that moment.
 */
#include "abuse/saves.h"

#include <fmt/format.h>

#include "data/constant.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/platform/preferences.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"
#include "framework/setting/setting_component.h"
#include "game/game_component_center.h"

namespace kelvario {
namespace {

constexpr int kMiddleMap = 4;
// The event needs a map of the later career.
constexpr int kEventMap = 5;
constexpr int kStoriesToSkip = 40;
constexpr double kBootLimit = 120;

// Buys what the money allows on the current map, cheapest first, as a player who taps every lit button would.
void BuyUpgrades(int rounds) {
    // Each round offers every item of the map once more, so three rounds can raise an item up to
    // three times.
    for (int round = 0; round < rounds; ++round) {
        for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
            Player().DoUpgradeById(item->Id, 0);
        }
    }
}

void WaitForMap(Driver& driver) {
    // Waiting only for the view to be closed would succeed at once, before it has opened, so its
    // opening is awaited first.
    driver.Until("MapChangedView", kBootLimit);
    driver.WaitFor(
        "the map", [&] { return !driver.IsOpen("MapChangedView"); }, kBootLimit);
}

}  // namespace

// These names are also what RunTaps compares with the --save option, so the two must stay spelled
// alike.
std::string_view NameOf(SaveKind kind) {
    switch (kind) {
        case SaveKind::Early:
            return "early";
        case SaveKind::Middle:
            return "middle";
        case SaveKind::Event:
            return "event";
    }
    return "?";
}

std::unique_ptr<Driver> MakeSave(SaveKind kind, const std::string& dataDir, std::uint64_t seed) {
    auto driver = std::make_unique<Driver>(LaunchOptions{.dataDir = dataDir, .seed = seed, .now = kAbuseStart});
    driver->RunFrame();
    Player().SetIsWatchedFirstVideo(true);
    if (kind != SaveKind::Early) {
        // The map is chosen before the wait for the main view. An early save skips this and stays
        // on the map a new game starts with.
        Preferences::SetString(Constant::UserGameData::CurrentMapId,
                               std::to_string(kind == SaveKind::Event ? kEventMap : kMiddleMap));
    }
    driver->Until("MainView", kBootLimit);
    // The first hint has to be played before the studio takes taps.
    driver->UntilReachable("TapArea", kBootLimit);
    driver->Hold("TapArea", 20);
    if (kind != SaveKind::Early) {
        // Covers the story ids 0 to 39.
        for (int story = 0; story < kStoriesToSkip; ++story) {
            Player().StoryPlayFinish(story);
        }
        Player().ChangeMoney(true, 1e7);
        Player().ChangeBullion(true, 500, "");
        BuyUpgrades(3);
    }
    if (kind == SaveKind::Event) {
        GameComponentCenter::Setting->SetBool(Constant::UserGameData::UserGoldenGunPopup(), true);
        Player().SetIsAlpacaPopup(true);
        // The service's season may not be there yet; waiting for it guarantees that the pointer
        // used below is not null.
        driver->WaitFor(
            "a season", [] { return ActivityController::Instance().OpenedEvent() != nullptr; }, kBootLimit);
        const auto event = ActivityController::Instance().OpenedEvent();
        event->Participate();
        Player().ChangeToEvent(event->EventId());
        // BuyUpgrades works on the current map, so the change has to be complete before the
        // event's upgrades are bought.
        WaitForMap(*driver);
        Player().ChangeMoney(true, 1e5);
        BuyUpgrades(2);
    }
    driver->Wait(2);
    // Writes the preferences out before the caller gets the running game.
    Preferences::Save();
    return driver;
}

}  // namespace kelvario
