#pragma once

#include <optional>
#include <string>
#include <string_view>

// Checks for file names that come from a server or a stored file.
namespace kelvario::SafePath {

// Whether the name, put behind a folder, names something inside that folder: not absolute, and no step is empty or up.
bool StaysInside(std::string_view relativePath);

// The part of a full path behind the data folder; nothing for a path that does not lie inside it.
std::optional<std::string> WithinDataFolder(std::string_view path);

}  // namespace kelvario::SafePath
