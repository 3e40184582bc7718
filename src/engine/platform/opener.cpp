/*
 * Starts the desktop's opener for links and folders. OpenUrl and OpenFolder check the target and
 * go through Open to Launch, which asks the launcher that was set or else calls Spawn. Success
 * from Spawn means that the program started, not that it showed anything.
 */
#include "engine/platform/opener.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace kelvario::Opener {
namespace {

constexpr const char* kDesktopOpener = "xdg-open";

struct OpenerState {
    Launcher launcher;
    std::vector<pid_t> children;
};

bool Spawn(std::vector<std::string> arguments) {
    auto& children = RunState<OpenerState>().children;
    // Collects the children that have ended, which would otherwise stay as zombies. waitpid gives
    // 0 for one that still runs, and that one stays listed.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The pointers lead into the strings of arguments, so those must stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    children.push_back(child);
    return true;
}

bool Open(const std::string& target) {
    return Launch({kDesktopOpener, target});
}

}  // namespace

// Needs at least one argument: the first names the program, the last is the target named in the
// warning.
bool Launch(const std::vector<std::string>& arguments) {
    const Launcher& launcher = RunState<OpenerState>().launcher;
    const bool isStarted = launcher ? launcher(arguments) : Spawn(arguments);
    if (!isStarted) {
        Log::Warning("\"{}\" could not be opened: {} did not start.", arguments.back(), arguments.front());
    }
    return isStarted;
}

bool OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("\"{}\" is neither a web nor a mail link.", url);
        return false;
    }
    return Open(url);
}

bool OpenFolder(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        Log::Warning("\"{}\" is not a folder.", path);
        return false;
    }
    // An absolute path cannot be mistaken for an option.
    return Open(std::filesystem::absolute(path, error).string());
}

void SetLauncher(Launcher launcher) {
    RunState<OpenerState>().launcher = std::move(launcher);
}

}  // namespace kelvario::Opener
