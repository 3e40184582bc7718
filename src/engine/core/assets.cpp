/*
 * Finds asset paths in a stack of mounted folders and caches what was loaded from them. A path is
 * the root followed by a part that is looked up below each folder in turn; Read goes through
 * Locate for this. Root, folders and cache sit in one Store for the run, so the root and the
 * mounts have to be set before paths are resolved.
 */
#include "engine/core/assets.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <typeindex>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/run_state.h"

kelvario::ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

namespace kelvario::Assets {
namespace {

struct Store {
    std::string root;
    std::vector<std::string> folders;  // The one that wins comes first.
    // The type is part of the key because one path can be loaded as different types, and Load
    // casts the untyped pointer back on the strength of it.
    std::map<std::pair<std::type_index, std::string>, AnyAsset> cache;
};

}  // namespace

void SetRoot(std::string root) {
    RunState<Store>().root = std::move(root);
}

const std::string& Root() {
    return RunState<Store>().root;
}

void Mount(std::string folder) {
    auto& folders = RunState<Store>().folders;
    folders.insert(folders.begin(), std::move(folder));
}

std::optional<std::string> Locate(std::string_view path) {
    const Store& store = RunState<Store>();
    // With the root "Assets/Game/" and a folder "build", "Assets/Game/Res/a.wav" becomes
    // "build/Res/a.wav". A path with "../" anywhere is refused, even if it would end up below the
    // root again.
    if (!path.starts_with(store.root) || path.find("../") != std::string_view::npos) {
        return std::nullopt;
    }
    for (const std::string& folder : store.folders) {
        std::string file = fmt::format("{}/{}", folder, path.substr(store.root.size()));
        if (Files::Exists(file)) {
            return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    const Store& store = RunState<Store>();
    // The set sorts the paths and merges a file that several folders hold, so each path appears
    // once.
    std::set<std::string> paths;
    if (folder.starts_with(store.root)) {
        for (const std::string& mounted : store.folders) {
            for (const std::string& file :
                 Files::List(fmt::format("{}/{}", mounted, folder.substr(store.root.size())))) {
                paths.insert(std::string(folder) + file);
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Read(std::string_view path) {
    const auto file = Locate(path);
    auto bytes = file ? Files::Read(*file) : std::nullopt;
    if (!bytes) {
        // Tells a file that was found but failed to read from one that no mounted folder has.
        throw ContentError(fmt::format("{} {}", path, file ? "cannot be read" : "does not exist"));
    }
    return std::move(*bytes);
}

void ClearCache() {
    // A later load makes a new object, so old and new copies of an asset can be in use side by
    // side.
    RunState<Store>().cache.clear();
}

std::string PathOf(std::string_view name, std::string_view folder, std::string_view extension) {
    // With ".xml", "/Maps/a" gives "Maps/a.xml" below the root and leaves the folder out.
    // Otherwise the folder gets a '/' only if it lacks one.
    if (name.starts_with('/')) {
        return fmt::format("{}{}{}", Root(), name.substr(1), extension);
    }
    return fmt::format("{}{}{}{}{}", Root(), folder, folder.empty() || folder.ends_with('/') ? "" : "/", name,
                       extension);
}

AnyAsset LoadCached(const std::type_info& type, const std::string& path, AnyAsset (*load)(const std::string&)) {
    auto& cache = RunState<Store>().cache;
    std::pair key{std::type_index(type), path};
    if (const auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    // Stored only after loading has succeeded, so a load that throws is tried again next time. The
    // load may itself load other assets: a std::map keeps the reference to the cache and its
    // entries valid while it grows.
    AnyAsset asset = load(path);
    cache.emplace(std::move(key), asset);
    return asset;
}

}  // namespace kelvario::Assets
