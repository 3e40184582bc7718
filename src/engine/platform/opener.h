#pragma once

#include <functional>
#include <string>
#include <vector>

// Hands a link or a folder to the desktop. The program is started with an argument vector, never through a shell.
namespace kelvario::Opener {

// Starts the program named by the first argument; false when that fails.
using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

// Web and mail links only. False, after a warning in the log, when nothing could be opened.
bool OpenUrl(const std::string& url);
bool OpenFolder(const std::string& path);
// For a desktop whose file manager takes other arguments.
bool Launch(const std::vector<std::string>& arguments);

// For tests and the play driver, which must start nothing. Lasts until shut-down.
void SetLauncher(Launcher launcher);

}  // namespace kelvario::Opener
