/*
 * Loads scene templates through the resource component and keeps a handle to each instance under
 * its asset name. Success and failure are both reported as events, and an error while
 * instantiating takes the same path as a failed load.
 */
#include "framework/scene/scene_component.h"

#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "framework/base/framework.h"
#include "framework/event/event_component.h"
#include "framework/resource/resource_component.h"

namespace kelvario {

void SceneComponent::LoadScene(const std::string& sceneAssetName) {
    const auto onFailed = [this, sceneAssetName](LoadResourceStatus, const std::string& errorMessage) {
        Framework::Require<EventComponent>().Fire(this,
                                                  LoadSceneFailureEventArgs::Create(sceneAssetName, errorMessage));
    };
    const auto onLoaded = [this, sceneAssetName, onFailed](const std::shared_ptr<const ObjectTemplate>& asset, float) {
        try {
            // Asked when the load ends, not when it is requested. Two requests made before the
            // first has finished therefore yield one instance and two success events.
            if (!SceneIsLoaded(sceneAssetName)) {
                m_Scenes[sceneAssetName] = Instantiate(*asset);
            }
            Framework::Require<EventComponent>().Fire(this, LoadSceneSuccessEventArgs::Create(sceneAssetName));
        } catch (const ContentError& error) {
            onFailed(LoadResourceStatus::AssetError, error.what());
        }
    };
    Framework::Require<ResourceComponent>().LoadAsset<ObjectTemplate>(this, sceneAssetName, {onLoaded, onFailed});
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName) {
    EventComponent& events = Framework::Require<EventComponent>();
    if (!SceneIsLoaded(sceneAssetName)) {
        events.Fire(this, UnloadSceneFailureEventArgs::Create(sceneAssetName));
        return;
    }
    // Taken out of the map before it is destroyed, so the scene no longer counts as loaded while
    // Destroy runs.
    m_Scenes.extract(sceneAssetName).mapped()->Destroy();
    events.Fire(this, UnloadSceneSuccessEventArgs::Create(sceneAssetName));
}

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const {
    const auto found = m_Scenes.find(sceneAssetName);
    // The handle is tested too, as the instance may have been destroyed elsewhere while its entry
    // remained. LoadScene then fills that entry anew.
    return found != m_Scenes.end() && found->second;
}

}  // namespace kelvario
