#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/future.h"
#include "framework/base/framework.h"
#include "framework/base/framework_error.h"
#include "framework/resource/resource_component.h"

namespace kelvario {

class AudioClip;
class Sprite;
class UIForm;

// The framework's asynchronous work as futures, so that a routine can load something and use it in the next line. Every
// future is settled in the end; a failure is a FrameworkError.
namespace AwaitableExtension {

// Starts to listen to the framework's reports. The operations below call it themselves, and a second call is harmless.
void Init();

// Opens a form by its id and answers the serial id, or nothing when it refuses. The application plugs it in.
using FormOpener = std::function<std::optional<int>(int uiFormId, const std::any& userData)>;
void SetFormOpener(FormOpener opener);

// Load callbacks that settle a promise, and log a failure.
template <typename T>
LoadAssetCallbacks<T> CallbacksFor(const std::string& assetName, const Promise<std::shared_ptr<const T>>& promise) {
    return {[promise](std::shared_ptr<const T> asset, float) { promise.Fulfil(std::move(asset)); },
            [promise, assetName](LoadResourceStatus status, const std::string& errorMessage) {
                const bool isOfWrongKind = status == LoadResourceStatus::AssetError;
                Log::Error("{}{}", isOfWrongKind ? "asset:" + assetName + " cannot be loaded! " : "", errorMessage);
                promise.Fail(FrameworkError(errorMessage));
            }};
}

template <typename T>
Future<std::shared_ptr<const T>> AwaitLoadAsset(const std::string& assetName) {
    const Promise<std::shared_ptr<const T>> promise;
    Framework::Require<ResourceComponent>().LoadAsset<T>({}, assetName, CallbacksFor(assetName, promise));
    return promise.GetFuture();
}

template <typename T>
Routine LoadInTurn(std::vector<std::string> assetNames, Promise<std::vector<std::shared_ptr<const T>>> promise) {
    std::vector<std::shared_ptr<const T>> assets;
    try {
        for (const std::string& assetName : assetNames) {
            assets.push_back(co_await AwaitLoadAsset<T>(assetName));
        }
        promise.Fulfil(std::move(assets));
    } catch (const FrameworkError& error) {
        promise.Fail(error);
    }
}

// One after the other; the first failure fails the whole.
template <typename T>
Future<std::vector<std::shared_ptr<const T>>> AwaitLoadAssets(std::vector<std::string> assetNames) {
    const Promise<std::vector<std::shared_ptr<const T>>> promise;
    StartRoutine({}, LoadInTurn<T>(std::move(assetNames), promise));
    return promise.GetFuture();
}

Future<std::shared_ptr<const std::string>> AwaitLoadBinary(const std::string& assetName);

// Closes the ordinary forms first. Fails when the form is refused, cannot load or is closed before it has loaded.
Future<Handle<UIForm>> AwaitOpenUIForm(int uiFormId, const std::any& userData = {});

Future<bool> AwaitLoadScene(const std::string& sceneAssetName);
Future<bool> AwaitUnloadScene(const std::string& sceneAssetName);

// The bytes of the reply.
Future<std::string> AwaitAddWebRequest(const std::string& webRequestUri, std::any userData = {});

// A failed download gives false.
Future<bool> AwaitAddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData = {});

// A PNG picture, a WAV sound.
Future<std::shared_ptr<const Sprite>> AwaitDownloadTexture(const std::string& downloadUri);
Future<std::shared_ptr<const AudioClip>> AwaitDownloadAudioClip(const std::string& downloadUri);

}  // namespace AwaitableExtension

}  // namespace kelvario
