#pragma once

#include <functional>

#include "engine/core/handle.h"

// Readies the text renderer during start-up, before any text is drawn.
namespace kelvario::TextSettingsHelper {

// Calls back in a later frame, with true once the settings are installed.
void LoadRuntimeSettings(std::function<void(bool)> callback, Owner owner = {});

}  // namespace kelvario::TextSettingsHelper
