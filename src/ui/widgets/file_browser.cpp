#include "ui/widgets/file_browser.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/opener.h"

namespace kelvario::FileBrowser {

namespace {

bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

bool IsInWinOS() {
    return Device::OperatingSystem().find("Windows") != std::string::npos;
}

bool IsInMacOS() {
    return Device::OperatingSystem().find("Mac OS") != std::string::npos;
}

void OpenInWin(const std::string& path) {
    const std::string action = IsFolder(path) ? "/root," : "/select,";
    Opener::Launch({"explorer.exe", action + Strings::ReplaceAll(path, "/", "\\")});
}

void OpenInMac(const std::string& path) {
    // An absolute path cannot be mistaken for an option.
    std::error_code error;
    const std::string target = std::filesystem::absolute(Strings::ReplaceAll(path, "\\", "/"), error).string();
    if (IsFolder(target)) {
        Opener::Launch({"open", target});
    } else {
        Opener::Launch({"open", "-R", target});
    }
}

void Open(const std::string& path) {
    if (IsInWinOS()) {
        OpenInWin(path);
    } else if (IsInMacOS()) {
        OpenInMac(path);
    } else {
        Opener::OpenFolder(IsFolder(path) ? path : Files::FolderOf(path));
    }
}

}  // namespace kelvario::FileBrowser
