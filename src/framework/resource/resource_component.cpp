/*
 * Queues every load as a task and works the tasks off in the module update of a later frame.
 * LoadAsset and LoadBinary wrap their read in Load, which hands a closure to Enqueue; UpdateModule
 * picks the tasks that are due, sorts them and runs those whose owner still lives. Each closure
 * reads through TryRead, which turns an exception into the failure callback or a log entry. The
 * picture helpers at the top serve the list of names to preload.
 */
#include "framework/resource/resource_component.h"

#include <algorithm>
#include <utility>

#include "engine/core/clocks.h"
#include "engine/core/guarded.h"
#include "engine/render/sprite.h"
#include "framework/config/launch_settings.h"

namespace kelvario {
namespace {

constexpr std::string_view kPictureFolder = "Assets/Kelvario/Res/Pics/";
// Compared as a bare prefix without a closing slash, so a folder such as Pics/Area2 is left out of
// the preload list as well.
constexpr std::string_view kPicturesLoadedLater = "Assets/Kelvario/Res/Pics/Area";
constexpr std::string_view kPictureExtension = ".png";

// The text has to match a name exactly, including case. "Unspecified" is not among them and ends
// in the error and Package like an unknown word.
ResourceMode ParseResourceMode(const std::string& text) {
    for (const auto& [name, mode] : {std::pair{"Package", ResourceMode::Package},
                                     {"Updatable", ResourceMode::Updatable},
                                     {"UpdatableWhilePlaying", ResourceMode::UpdatableWhilePlaying}}) {
        if (text == name) {
            return mode;
        }
    }
    Log::Error("There is no resource mode '{}'; the package is used.", text);
    return ResourceMode::Package;
}

// The pictures that a file holds: itself, all those of a compiled sheet, or none.
std::vector<std::string> PicturesIn(const std::string& assetPath) {
    std::vector<std::string> pictures;
    if (assetPath.ends_with(kPictureExtension)) {
        pictures.push_back(assetPath);
    } else if (assetPath.ends_with(SpritePack::kExtension)) {
        // The sprites of a sheet are named as if they lay beside it: a sheet in Pics/Item/ with a
        // sprite Icon yields Pics/Item/Icon.png.
        const std::string folder = assetPath.substr(0, assetPath.rfind('/') + 1);
        for (const PackedSprite& sprite : SpritePack::ReadIndex(Assets::Locate(assetPath).value_or(""))) {
            pictures.push_back(folder + sprite.name + std::string(kPictureExtension));
        }
    }
    return pictures;
}

}  // namespace

std::string_view ToString(LoadResourceStatus status) {
    return status == LoadResourceStatus::NotExist ? "NotExist" : "AssetError";
}

void ResourceComponent::InitResources(Owner owner, std::function<void()> onComplete) {
    Enqueue(std::move(owner), 0, [onComplete = std::move(onComplete)](float) { onComplete(); });
}

HasAssetResult ResourceComponent::HasAsset(std::string_view assetName) const {
    // A picture is looked up as a sprite because it may come out of a sheet and have no file of
    // its own.
    const bool exists = assetName.ends_with(kPictureExtension) ? Assets::Exists<Sprite>(std::string(assetName))
                                                               : Assets::Locate(assetName).has_value();
    return exists ? HasAssetResult::AssetOnDisk : HasAssetResult::NotExist;
}

std::vector<std::string> ResourceComponent::GetAllPreloadPicsName() const {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List(kPictureFolder)) {
        Guarded([&] {
            std::ranges::copy_if(PicturesIn(file), std::back_inserter(names),
                                 [](const std::string& name) { return !name.starts_with(kPicturesLoadedLater); });
        });
    }
    return names;
}

void ResourceComponent::LoadBinary(Owner owner, const std::string& assetName, LoadAssetCallbacks<std::string> callbacks,
                                   int priority) {
    Load<std::string>(std::move(owner), assetName, std::move(callbacks), priority,
                      [assetName] { return std::make_shared<const std::string>(Assets::Read(assetName)); });
}

void ResourceComponent::UpdateModule(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    std::vector<Task> due;
    // The exchange leaves m_Tasks empty before the loop refills it, so tasks queued by callbacks
    // further down never disturb the list being run. A task queued in frame 10 goes back here
    // during frame 10 and is due from frame 11 on.
    for (Task& task : std::exchange(m_Tasks, {})) {
        (task.frame < Time::FrameCount() ? due : m_Tasks).push_back(std::move(task));
    }
    // Stable, so tasks of equal priority run in the order they were queued.
    std::ranges::stable_sort(due, std::greater(), &Task::priority);
    for (const Task& task : due) {
        // Asked right before the run, since a callback earlier in this pass may have ended the
        // owner.
        if (task.owner.IsAlive()) {
            Guarded([&] { task.run(static_cast<float>(Time::RealNow() - task.startTime)); });
        }
    }
}

void ResourceComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    m_ResourceMode = ParseResourceMode(LaunchSettings::Get("ResourceMode", "Package"));
}

void ResourceComponent::Enqueue(Owner owner, int priority, std::function<void(float)> run) {
    m_Tasks.push_back({std::move(owner), priority, Time::FrameCount(), Time::RealNow(), std::move(run)});
}

// Only the read runs inside the try. Load calls update and success after this returns true, so an
// exception from those callbacks is not reported as a failed load.
bool ResourceComponent::TryRead(const std::string& assetName, const std::function<void()>& read,
                                const FailureCallback& failure) const {
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        const bool exists = HasAsset(assetName) != HasAssetResult::NotExist;
        if (failure) {
            failure(exists ? LoadResourceStatus::AssetError : LoadResourceStatus::NotExist, error.what());
        } else {
            Log::Error("{}", error.what());
        }
        return false;
    }
}

}  // namespace kelvario
