/*
 * Wraps stdio, POSIX and std::filesystem calls so that a file system failure comes back as false,
 * zero, an empty result or nullopt. Saving runs through several of them: WriteAtomically makes the
 * folder, fills and syncs a sibling file, then renames it over the target. No state is kept
 * between calls, so an answer holds only for the moment it was given.
 */
#include "engine/core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace kelvario::Files {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // An empty text skips fwrite, which would answer 0 for it. fflush must come before fsync,
    // which sees only what has left stdio's buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

bool Exists(const std::string& path) {
    // Asked for every picture at start-up: a plain stat spares taking the path apart.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::int64_t Size(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // An empty file reads 0 of 0 bytes and gives an empty string, not nullopt; one that shrank
    // since its size was taken fails.
    if (std::fread(bytes.data(), 1, size, file.get()) != size) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".writing";
    if (MakeFolders(FolderOf(path)) && WriteAndSync(temporary, bytes) && Rename(temporary, path)) {
        return true;
    }
    Remove(temporary);
    return false;
}

bool Rename(const std::string& from, const std::string& to) {
    return MakeFolders(FolderOf(to)) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    // A file that was never there sets no error, so it counts as gone.
    return !error;
}

bool MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The empty path passes as the current folder; FolderOf("save.xml") gives it.
    return path.empty() || fs::is_directory(path, error);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // A separate error, so that an entry that can't be examined is left out without ending the
        // walk.
        std::error_code ignored;
        if (it->is_regular_file(ignored)) {
            files.push_back(it->path().lexically_relative(folder).generic_string());
        }
    }
    std::ranges::sort(files);
    return files;
}

bool IsInside(const std::string& path, const std::string& folder) {
    std::error_code error;
    const fs::path relative = fs::relative(path, folder, error);
    // Below "data", "data/a" gives "a" and passes; "data" itself gives "." and "other" gives
    // "../other", so both fail.
    return !error && !relative.empty() && relative != "." && *relative.begin() != "..";
}

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(path.substr(0, slash == std::string_view::npos ? 0 : slash));
}

std::string ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().string();
}

}  // namespace kelvario::Files
