#pragma once

#include <string>
#include <string_view>

#include "framework/animation/animation_events.h"
#include "framework/animation/animation_manager.h"
#include "framework/base/framework_component.h"

namespace kelvario {

class AnimationHelperBase : public Component, public IAnimationHelper {};

// The game's way to its effects: by short name, on a canvas for each sorting layer. It recycles every effect that
// reports its completion. The fields are read at start.
class AnimationComponent final : public FrameworkComponent, public AnimationManager {
public:
    float instanceAutoReleaseInterval = 60;
    int instanceCapacity = 100;
    float instanceExpireTime = 60;
    int instancePriority = 0;
    Handle<SceneObject> instanceRoot;  // made under this component's object when none is set
    std::string animationHelperTypeName = "DefaultAnimationHelper";
    std::string animationPath = "Assets/Kelvario/Templates/Animation/{0}.template";
    Handle<AnimationHelperBase> customAnimationHelper;

    int CreateAnimation(std::string_view animationName, int layer, float delay = 0,
                        std::function<void()> onAnimStart = {}, std::any userData = {});

    // Also effects created while they are hidden stay unseen until ShowAllAnimation.
    void HideAllAnimation();
    void ShowAllAnimation();
    void CloseAllAnimation() { CloseAllLoadedAnimation(); }

protected:
    void OnStart() override;

private:
    void OnAnimationComplete(const AnimationCompleteEventArgs& event) { DeleteAnimation(event.SerialId); }
};

}  // namespace kelvario
