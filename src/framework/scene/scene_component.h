#pragma once

#include <map>
#include <string>

#include "framework/base/framework_component.h"
#include "framework/event/game_event_args.h"

namespace kelvario {

struct LoadSceneSuccessEventArgs : GameEvent<LoadSceneSuccessEventArgs> {
    std::string SceneAssetName{};
};

struct LoadSceneFailureEventArgs : GameEvent<LoadSceneFailureEventArgs> {
    std::string SceneAssetName{};
    std::string ErrorMessage{};
};

struct UnloadSceneSuccessEventArgs : GameEvent<UnloadSceneSuccessEventArgs> {
    std::string SceneAssetName{};
};

struct UnloadSceneFailureEventArgs : GameEvent<UnloadSceneFailureEventArgs> {
    std::string SceneAssetName{};
};

// Adds further scenes to the entry scene and takes them away again. A scene is an object template of which one
// instance stands at a time. Every call ends in one queued event.
class SceneComponent final : public FrameworkComponent {
public:
    void LoadScene(const std::string& sceneAssetName);
    void UnloadScene(const std::string& sceneAssetName);
    bool SceneIsLoaded(const std::string& sceneAssetName) const;

private:
    std::map<std::string, Handle<SceneObject>> m_Scenes;
};

}  // namespace kelvario
