#include "support/game_test.h"

#include <iostream>
#include <sstream>

#include "play/script.h"

namespace kelvario {

Driver& GameTest::Launch() {
    return m_Driver.emplace(m_Options);
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    RunScript(Game(), lines, "script", std::cout);
}

void GameTest::TearDown() {
    if (m_Driver) {
        EXPECT_EQ(m_Driver->Errors(), std::vector<std::string>());
    }
    m_Driver.reset();
}

}  // namespace kelvario
