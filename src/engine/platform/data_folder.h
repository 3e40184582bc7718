#pragma once

#include <string>
#include <string_view>

// The folder that holds everything one player's game keeps between runs. One process uses it at a time: the lock is
// held until shut-down, and the system releases it when the process is killed.
namespace kelvario::DataFolder {

// "$XDG_DATA_HOME/<name>", else "~/.local/share/<name>".
std::string DefaultPath(std::string_view name = "kelvario");

// Creates the folder if need be and locks it. Throws std::runtime_error, with a message meant for the player, when
// it cannot be created or written or when another process uses it.
void Open(const std::string& path);
bool IsOpen();

// The absolute path, without a closing slash. Empty while no folder is open.
const std::string& Path();
// The path of a file or folder inside it. Empty while no folder is open.
std::string PathOf(std::string_view name);

}  // namespace kelvario::DataFolder
