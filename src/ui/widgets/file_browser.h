#pragma once

#include <string>

// Shows a folder, or the folder of a file, in the desktop's file manager. A failure is only logged.
namespace kelvario::FileBrowser {

void Open(const std::string& path);
void OpenInWin(const std::string& path);
void OpenInMac(const std::string& path);
bool IsInWinOS();
bool IsInMacOS();

}  // namespace kelvario::FileBrowser
