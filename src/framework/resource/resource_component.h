#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"

namespace kelvario {

enum class ResourceMode { Unspecified, Package, Updatable, UpdatableWhilePlaying };
enum class HasAssetResult { NotExist, AssetOnDisk };
enum class LoadResourceStatus { NotExist, AssetError };

std::string_view ToString(LoadResourceStatus status);

// Exactly one of success and failure is called. Without a failure callback, a failure is logged.
template <typename T>
struct LoadAssetCallbacks {
    std::function<void(std::shared_ptr<const T> asset, float duration)> success{};
    std::function<void(LoadResourceStatus status, const std::string& errorMessage)> failure{};
    std::function<void(float progress)> update{};
};

// Loads assets by their full name ("Assets/Kelvario/..."). A load always ends in a later frame than the call, higher
// priorities first, and is dropped silently when its owner has gone by then. The engine keeps what was loaded for the
// rest of the run.
class ResourceComponent final : public FrameworkComponent, public FrameworkModule {
public:
    // From the launch setting "ResourceMode". Whoever runs the updatable modes uses the ResourceUpdater.
    kelvario::ResourceMode ResourceMode() const { return m_ResourceMode; }
    void SetResourceMode(kelvario::ResourceMode mode) { m_ResourceMode = mode; }

    // Readies the package for use and calls back in a later frame.
    void InitResources(Owner owner, std::function<void()> onComplete);

    HasAssetResult HasAsset(std::string_view assetName) const;

    // Every picture under Res/Pics but those under Res/Pics/Area.
    std::vector<std::string> GetAllPreloadPicsName() const;

    template <typename T>
    void LoadAsset(Owner owner, const std::string& assetName, LoadAssetCallbacks<T> callbacks, int priority = 0) {
        Load<T>(owner, assetName, std::move(callbacks), priority, [assetName] { return Assets::Load<T>(assetName); });
    }

    // The bytes of the asset's file as they are.
    void LoadBinary(Owner owner, const std::string& assetName, LoadAssetCallbacks<std::string> callbacks,
                    int priority = 0);

    int LoadWaitingTaskCount() const { return static_cast<int>(m_Tasks.size()); }

    int ModulePriority() const override { return kResourcePriority; }
    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override { m_Tasks.clear(); }

protected:
    void OnCreate() override;

private:
    using FailureCallback = std::function<void(LoadResourceStatus, const std::string&)>;

    struct Task {
        Owner owner;
        int priority;
        std::int64_t frame;
        double startTime;
        std::function<void(float duration)> run;
    };

    template <typename T>
    void Load(Owner owner, const std::string& assetName, LoadAssetCallbacks<T> callbacks, int priority,
              std::function<std::shared_ptr<const T>()> read) {
        Enqueue(owner, priority, [this, assetName, callbacks = std::move(callbacks), read](float duration) {
            std::shared_ptr<const T> asset;
            const auto readAsset = [&] { asset = read(); };
            if (!TryRead(assetName, readAsset, callbacks.failure)) {
                return;
            }
            if (callbacks.update) {
                callbacks.update(1);
            }
            if (callbacks.success) {
                callbacks.success(std::move(asset), duration);
            }
        });
    }

    void Enqueue(Owner owner, int priority, std::function<void(float duration)> run);
    bool TryRead(const std::string& assetName, const std::function<void()>& read, const FailureCallback& failure) const;

    kelvario::ResourceMode m_ResourceMode = kelvario::ResourceMode::Package;
    std::vector<Task> m_Tasks;
};

}  // namespace kelvario
