/*
 * Keeps one driver for each test and reads back what the game reported. Launch builds the driver
 * in an optional, and Boot and Reboot take it on to the main view. The tracking helpers read the
 * journal file in the data folder afresh on each call, so an earlier result does not grow as the
 * game runs on.
 */
#include "support/game_test.h"

#include <iostream>
#include <sstream>

#include "data/player/user_game_data_component.h"
#include "engine/core/clocks.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"
#include "play/script.h"
#include "services/sdk/analytics_journal.h"

namespace kelvario {

// A further call destroys the driver in place before it builds another.
Driver& GameTest::Launch() {
    return m_Driver.emplace(m_Options);
}

Driver& GameTest::Boot() {
    Launch().RunFrame();
    Player().SetIsWatchedFirstVideo(true);
    Game().Until("MainView");
    return Game();
}

void GameTest::Reboot(double secondsLater) {
    Game().Restart(secondsLater);
    Game().Until("MainView");
}

std::vector<Json> GameTest::LoggerEntries() const {
    const std::string path = m_Options.dataDir + "/" + std::string(AnalyticsJournal::kFileName);
    std::vector<Json> entries;
    // A journal that cannot be read counts as empty text, and a line that does not parse as an
    // object is passed over.
    for (const std::string& line : Strings::Split(Files::Read(path).value_or(""), '\n')) {
        if (const auto entry = JsonUtility::ParseObject(line); entry && entry->at("sink") == "logger") {
            entries.push_back(*entry);
        }
    }
    return entries;
}

std::vector<Json> GameTest::TrackedEvents(std::string_view eventName) const {
    std::vector<Json> parameters;
    for (const Json& entry : LoggerEntries()) {
        if (entry.at("event") == eventName) {
            parameters.push_back(entry.at("params"));
        }
    }
    return parameters;
}

std::vector<std::string> GameTest::TrackedNames() const {
    std::vector<std::string> names;
    for (const Json& entry : LoggerEntries()) {
        names.push_back(entry.at("event"));
    }
    return names;
}

double GameTest::WallSeconds() {
    return static_cast<double>(WallClock::UnixMilliseconds()) / 1000;
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    RunScript(Game(), lines, "script", std::cout);
}

void GameTest::TearDown() {
    // A test that never launched has no driver to ask.
    if (m_Driver) {
        EXPECT_EQ(m_Driver->Errors(), std::vector<std::string>());
    }
    m_Driver.reset();
}

}  // namespace kelvario
