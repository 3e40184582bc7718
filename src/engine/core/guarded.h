#pragma once

#include <exception>

#include "engine/core/log.h"

namespace kelvario {

// Runs somebody else's code so that its failure is logged and costs only that step. False when it threw.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
        return false;
    }
}

}  // namespace kelvario
