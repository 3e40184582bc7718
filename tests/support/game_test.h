#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

    // Runs script lines, such as "tap Shop\nuntil ShopView".
    void Play(const std::string& script);

    Driver& Game() { return m_Driver.value(); }
    void TearDown() override;

    TemporaryFolder m_DataFolder;
    LaunchOptions m_Options{.dataDir = m_DataFolder.Path(), .now = kStartTime};

private:
    std::optional<Driver> m_Driver;
};

}  // namespace kelvario
