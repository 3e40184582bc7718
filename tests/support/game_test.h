#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json_fwd.h"
#include "play/driver.h"
#include "play/temporary_folder.h"

namespace kelvario {

// A fixture that plays the whole game on a data folder of its own. The test fails if the game logs an error that the
// test did not take with Log::ClearErrors.
class GameTest : public testing::Test {
protected:
    // A Saturday noon, UTC: the moment at which the scenarios start, too.
    static constexpr std::int64_t kStartTime = 1'798'286'400;

    // Launches as a new player would; no frame has run yet. Change m_Options before.
    Driver& Launch();

    // Launches as a player who has seen the intro, and runs until the main view is open.
    Driver& Boot();

    // Closes the window, lets that many seconds pass, and runs until the main view is open again.
    void Reboot(double secondsLater = 0);

    // The parameters of every event of that name that has reached the logger, from analytics.jsonl.
    std::vector<Json> TrackedEvents(std::string_view eventName) const;
    // The names of all those events, in order.
    std::vector<std::string> TrackedNames() const;

    // Runs script lines, such as "tap Shop\nuntil ShopView".
    void Play(const std::string& script);

    // The game's wall clock, to the millisecond.
    static double WallSeconds();

    Driver& Game() { return m_Driver.value(); }
    void TearDown() override;

    TemporaryFolder m_DataFolder;
    LaunchOptions m_Options{.dataDir = m_DataFolder.Path(), .now = kStartTime};

private:
    std::vector<Json> LoggerEntries() const;

    std::optional<Driver> m_Driver;
};

}  // namespace kelvario
