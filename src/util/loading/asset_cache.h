#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/run_state.h"
#include "util/loading/awaitable_extension.h"

namespace kelvario {

// Joins a folder and a name with one '/', and turns every backslash into one.
inline std::string JoinAssetPath(std::string_view folder, std::string_view name) {
    std::string path = fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", name);
    std::ranges::replace(path, '\\', '/');
    return path;
}

// What the three loaders share: the assets of one kind by their full name, kept for the run, and a note of the newest
// request of each target that still waits for one.
template <typename T>
class AssetCache {
public:
    using Asset = std::shared_ptr<const T>;

    static AssetCache& Current() { return RunState<AssetCache>(); }

    // Null when it is not cached.
    Asset Find(const std::string& assetName) const {
        const auto found = m_Pool.find(assetName);
        return found == m_Pool.end() ? nullptr : found->second;
    }

    Future<Asset> Load(const std::string& assetName, bool keep) {
        Future<Asset> loading = AwaitableExtension::AwaitLoadAsset<T>(assetName);
        if (keep) {
            loading.Then({}, [this, assetName](const Asset& asset) { m_Pool[assetName] = asset; });
        }
        return loading;
    }

    // Done at once when it is cached.
    Future<Asset> FindOrLoad(const std::string& assetName) {
        const Asset cached = Find(assetName);
        if (!cached) {
            return Load(assetName, true);
        }
        const Promise<Asset> promise;
        promise.Fulfil(cached);
        return promise.GetFuture();
    }

    // Applies the asset when it is there, unless the target has gone or has asked for another since.
    void ApplyTo(const Tracked& target, const Future<Asset>& asset, std::function<void(const Asset&)> apply) {
        const int request = m_NewestRequests[&target] = ++m_RequestCount;
        const auto onLoaded = [this, address = &target, owner = Owner(target), request, apply](const Asset& loaded) {
            if (Finish(address, request) && owner.IsAlive()) {
                apply(loaded);
            }
        };
        asset.Then({}, onLoaded,
                   [this, address = &target, request](const std::exception&) { Finish(address, request); });
    }

    void CancelRequestOf(const Tracked& target) { m_NewestRequests.erase(&target); }

private:
    // Whether this is the target's newest request.
    bool Finish(const Tracked* target, int request) {
        const auto newest = m_NewestRequests.find(target);
        if (newest == m_NewestRequests.end() || newest->second != request) {
            return false;
        }
        m_NewestRequests.erase(newest);
        return true;
    }

    std::unordered_map<std::string, Asset> m_Pool;
    std::unordered_map<const Tracked*, int> m_NewestRequests;
    int m_RequestCount = 0;
};

}  // namespace kelvario
