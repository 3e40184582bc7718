#pragma once

#include <string>
#include <string_view>

// The values that the game needs before it can load "DefaultConfig": addresses, ids and the resource mode. They come
// from Configs/LaunchSettings.txt of the package, which is read on first use.
namespace kelvario::LaunchSettings {

std::string Get(std::string_view name, std::string_view defaultValue = {});

// Replaces a value for this run, for the command line and for tests.
void Set(std::string_view name, std::string_view value);

}  // namespace kelvario::LaunchSettings
