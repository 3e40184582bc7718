#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "play/driver.h"

namespace kelvario {

// A player who presses anything: random taps, drags, holds, pauses and jumps of the clock, on what can be reached and
// on bare canvas. Equal seeds give equal runs. It remembers its last moves, for the report of a fault.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : m_Driver(driver), m_Random(seed) {}

    // One random move.
    void Act();

    // Presses the close and back buttons until the main view is on top. False if it cannot get there.
    bool GoBackToMainView();
    // Whether the money grows on the main screen, left alone or held.
    bool IsIncomeRunning();

    // The last moves, oldest first.
    std::string History() const;

    // Off for a run that must keep to its own clock.
    bool allowsAway = true;

    std::mt19937_64& Random() { return m_Random; }
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(m_Random); }
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(m_Random); }

private:
    void Note(std::string move);
    std::string RandomTarget();
    std::string RandomPoint();

    Driver& m_Driver;
    std::mt19937_64 m_Random;
    std::deque<std::string> m_History;
    std::string m_LastTargetName;
};

// Whether the form on top is the main view.
bool IsMainViewOnTop();

}  // namespace kelvario
