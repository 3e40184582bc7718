/*
 * Wraps framework operations that report back by event in futures. A wrapper starts the operation
 * and files a promise in the Awaiter under the key that the report will carry, a serial id or a
 * scene's asset name; the handler of that report then takes the promise out and settles it. Binary
 * loads and direct HTTP downloads do without the Awaiter, since their callbacks hold the promise
 * themselves. The Awaiter and the form opener are both kept through RunState.
 */
#include "util/loading/awaitable_extension.h"

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/run_state.h"
#include "engine/platform/http.h"
#include "engine/render/sprite.h"
#include "framework/scene/scene_component.h"
#include "framework/ui/ui_component.h"
#include "framework/web/download_component.h"
#include "framework/web/web_request_component.h"
#include "util/event_subscriber.h"

namespace kelvario::AwaitableExtension {
namespace {

// The promises of one kind of operation, by the key that its report will carry. A promise leaves before it is settled,
// so its continuation may start the next operation of the same kind.
template <typename Key, typename T>
class Pending {
public:
    // Two operations with one key share their outcome.
    Future<T> Add(const Key& key) { return m_Promises[key].GetFuture(); }

    // A report whose key nobody waits for finds no entry and is ignored, as happens with
    // operations that were started without these wrappers.
    void Fulfil(const Key& key, T value) {
        if (const auto entry = m_Promises.extract(key)) {
            entry.mapped().Fulfil(std::move(value));
        }
    }

    void Fail(const Key& key, const std::string& errorMessage) {
        if (const auto entry = m_Promises.extract(key)) {
            entry.mapped().Fail(FrameworkError(errorMessage));
        }
    }

private:
    // An entry lives from the first Add of its key to the first report with that key. Two loads of
    // one scene that overlap therefore get two futures of one promise, while a load after the
    // report starts with a fresh one.
    std::map<Key, Promise<T>> m_Promises;
};

// Turns the framework's reports into settled promises.
class Awaiter {
public:
    // Success and failure are subscribed in pairs, because a promise whose report is not heard
    // would stay in its map unsettled.
    Awaiter() {
        m_Subscriber.Subscribe(this, &Awaiter::OnOpenUIFormSuccess);
        m_Subscriber.Subscribe(this, &Awaiter::OnOpenUIFormFailure);
        m_Subscriber.Subscribe(this, &Awaiter::OnLoadSceneSuccess);
        m_Subscriber.Subscribe(this, &Awaiter::OnLoadSceneFailure);
        m_Subscriber.Subscribe(this, &Awaiter::OnDownloadSuccess);
        m_Subscriber.Subscribe(this, &Awaiter::OnDownloadFailure);
        m_Subscriber.Subscribe(this, &Awaiter::UnloadSceneSuccess);
        m_Subscriber.Subscribe(this, &Awaiter::UnloadSceneFailure);
        m_Subscriber.Subscribe(this, &Awaiter::OnWebRequestSuccess);
        m_Subscriber.Subscribe(this, &Awaiter::OnWebRequestFailure);
    }

    // The key is the serial id of the opening and not the form's id, so two openings of one form
    // are told apart.
    Pending<int, Handle<UIForm>> forms;
    // Loads and unloads have separate maps, since both use the scene's name as key and one must
    // not settle the other.
    Pending<std::string, bool> sceneLoads;
    Pending<std::string, bool> sceneUnloads;
    Pending<int, std::string> webRequests;
    Pending<int, bool> downloads;

private:
    void OnOpenUIFormSuccess(const OpenUIFormSuccessEventArgs& e) { forms.Fulfil(e.SerialId, e.UIForm); }
    void OnOpenUIFormFailure(const OpenUIFormFailureEventArgs& e) { forms.Fail(e.SerialId, e.ErrorMessage); }
    void OnLoadSceneSuccess(const LoadSceneSuccessEventArgs& e) { sceneLoads.Fulfil(e.SceneAssetName, true); }
    void OnLoadSceneFailure(const LoadSceneFailureEventArgs& e) { sceneLoads.Fail(e.SceneAssetName, e.ErrorMessage); }
    void OnDownloadSuccess(const DownloadSuccessEventArgs& e) { downloads.Fulfil(e.SerialId, true); }
    // Fulfilled and not failed: a routine that awaits a download sees no exception and has to
    // check the value.
    void OnDownloadFailure(const DownloadFailureEventArgs& e) { downloads.Fulfil(e.SerialId, false); }
    void UnloadSceneSuccess(const UnloadSceneSuccessEventArgs& e) { sceneUnloads.Fulfil(e.SceneAssetName, true); }
    void UnloadSceneFailure(const UnloadSceneFailureEventArgs& e) {
        sceneUnloads.Fail(e.SceneAssetName, "Scene " + e.SceneAssetName + " unload Failure");
    }
    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& e) {
        webRequests.Fulfil(e.SerialId, e.WebResponseBytes);
    }
    void OnWebRequestFailure(const WebRequestFailureEventArgs& e) { webRequests.Fail(e.SerialId, e.ErrorMessage); }

    EventSubscriber m_Subscriber;
};

Awaiter& TheAwaiter() {
    return RunState<Awaiter>();
}

// The callback holds a copy of the promise that settles the returned future, so the promise
// outlives this call. The decoder signals bad content by throwing.
template <typename T>
Future<std::shared_ptr<const T>> DownloadAsset(const std::string& url,
                                               std::shared_ptr<const T> (*decode)(const std::string&)) {
    const Promise<std::shared_ptr<const T>> promise;
    Http::Send(Framework::Require<DownloadComponent>(), {.url = url}, [promise, url, decode](const HttpReply& reply) {
        // A failed reply and an exception from the decoder both end in the catch below, so either
        // one fails the future instead of leaving the callback.
        try {
            if (!reply.IsSuccess()) {
                throw FrameworkError(reply.error);
            }
            promise.Fulfil(decode(reply.body));
        } catch (const std::exception& error) {
            promise.Fail(FrameworkError("GetTexture {0} error {1}", url, error.what()));
        }
    });
    return promise.GetFuture();
}

// The exception does not reach the HTTP code; DownloadAsset turns it into a failed future.
std::shared_ptr<const Sprite> DecodeTexture(const std::string& bytes) {
    auto pixels = Bitmap::FromPng(bytes);
    if (!pixels) {
        throw FrameworkError("The reply is no PNG picture.");
    }
    return std::make_shared<const Sprite>("Downloaded", std::move(*pixels));
}

std::shared_ptr<const AudioClip> DecodeAudioClip(const std::string& bytes) {
    return std::make_shared<const AudioClip>(bytes);
}

}  // namespace

// Creating the Awaiter is enough, because its constructor subscribes.
void Init() {
    TheAwaiter();
}

// An empty opener is allowed and makes AwaitOpenUIForm refuse each form.
void SetFormOpener(FormOpener opener) {
    RunState<FormOpener>() = std::move(opener);
}

Future<std::shared_ptr<const std::string>> AwaitLoadBinary(const std::string& assetName) {
    const Promise<std::shared_ptr<const std::string>> promise;
    Framework::Require<ResourceComponent>().LoadBinary({}, assetName, CallbacksFor(assetName, promise));
    return promise.GetFuture();
}

// Without an opener, or when it answers nothing, no report will ever come. The caller then gets a
// future that has already failed, so it need not treat a refusal apart from a failed load.
Future<Handle<UIForm>> AwaitOpenUIForm(int uiFormId, const std::any& userData) {
    const FormOpener& opener = RunState<FormOpener>();
    if (const std::optional<int> serialId = opener ? opener(uiFormId, userData) : std::nullopt) {
        return TheAwaiter().forms.Add(*serialId);
    }
    const Promise<Handle<UIForm>> refused;
    refused.Fail(FrameworkError("The form {} was not opened.", uiFormId));
    return refused.GetFuture();
}

// The promise is filed after the load is requested, so this relies on the report coming later than
// this call.
Future<bool> AwaitLoadScene(const std::string& sceneAssetName) {
    Framework::Require<SceneComponent>().LoadScene(sceneAssetName);
    return TheAwaiter().sceneLoads.Add(sceneAssetName);
}

Future<bool> AwaitUnloadScene(const std::string& sceneAssetName) {
    Framework::Require<SceneComponent>().UnloadScene(sceneAssetName);
    return TheAwaiter().sceneUnloads.Add(sceneAssetName);
}

// The Awaiter is evaluated before the argument, so it is already listening when the request is
// made. The serial id that the request returns becomes the key.
Future<std::string> AwaitAddWebRequest(const std::string& webRequestUri, std::any userData) {
    return TheAwaiter().webRequests.Add(
        Framework::Require<WebRequestComponent>().AddWebRequest(webRequestUri, std::move(userData)));
}

Future<bool> AwaitAddDownload(const std::string& downloadPath, const std::string& downloadUri, std::any userData) {
    return TheAwaiter().downloads.Add(
        Framework::Require<DownloadComponent>().AddDownload(downloadPath, downloadUri, std::move(userData)));
}

Future<std::shared_ptr<const Sprite>> AwaitDownloadTexture(const std::string& downloadUri) {
    return DownloadAsset(downloadUri, DecodeTexture);
}

Future<std::shared_ptr<const AudioClip>> AwaitDownloadAudioClip(const std::string& downloadUri) {
    return DownloadAsset(downloadUri, DecodeAudioClip);
}

}  // namespace kelvario::AwaitableExtension
