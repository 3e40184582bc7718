/*
 * Finds, creates and locks the folder for the player's data. Open stores the absolute path
 * together with the lock in a run state, and the lock lasts as long as that entry does. The path
 * doubles as the sign of an open folder: IsOpen and PathOf only test whether it is empty.
 */
#include "engine/platform/data_folder.h"

#include "engine/core/run_state.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace kelvario::DataFolder {
namespace {

// An exclusive lock on a folder itself, so that there is no lock file to go stale or to be deleted.
class FolderLock {
public:
    explicit FolderLock(const std::string& path) : m_Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_Descriptor >= 0) {
            close(m_Descriptor);
        }
    }

    // A file system without locks must not keep the player out, so only a lock held elsewhere counts as a refusal.
    bool Take() const { return flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

private:
    int m_Descriptor;
};

struct OpenFolder {
    static constexpr bool kEndsLast = true;

    std::string path;
    std::unique_ptr<FolderLock> lock;
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string DefaultPath(std::string_view name) {
    // Only an absolute XDG_DATA_HOME counts: "/data" gives "/data/kelvario" for the default name.
    // Without it and without HOME the path starts at the working directory.
    if (const std::string dataHome = Variable("XDG_DATA_HOME"); dataHome.starts_with('/')) {
        return fmt::format("{}/{}", dataHome, name);
    }
    const std::string home = Variable("HOME");
    return fmt::format("{}/.local/share/{}", home.empty() ? "." : home, name);
}

void Open(const std::string& path) {
    auto& folder = RunState<OpenFolder>();
    // Gives up the former lock first. A lock taken with flock belongs to the opened descriptor, so
    // opening the same folder again would otherwise be refused by this very process. It also means
    // that no folder is open after a failure.
    folder = {};

    std::error_code error;
    std::filesystem::create_directories(path, error);
    const std::string absolute = error ? "" : std::filesystem::canonical(path, error).string();
    // Creating files in a folder takes the right to enter it as well as to write to it.
    if (!error && access(absolute.c_str(), R_OK | W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::runtime_error(fmt::format("The data folder \"{}\" cannot be used: {}.", path, error.message()));
    }

    auto lock = std::make_unique<FolderLock>(absolute);
    if (!lock->Take()) {
        throw std::runtime_error(
            fmt::format("The data folder \"{}\" is in use: Kelvario is already running on it.", path));
    }
    folder = {absolute, std::move(lock)};
}

bool IsOpen() {
    return !Path().empty();
}

const std::string& Path() {
    return RunState<OpenFolder>().path;
}

std::string PathOf(std::string_view name) {
    return IsOpen() ? fmt::format("{}/{}", Path(), name) : "";
}

}  // namespace kelvario::DataFolder
