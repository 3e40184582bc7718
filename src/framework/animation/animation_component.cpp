/*
 * Turns short effect names into template paths for the AnimationManager and wires that manager up
 * at start. OnStart subscribes to completions, then hands over the resource and pool managers, the
 * helper and the root, in that order; a missing event component, base component or helper ends the
 * setup at that point.
 */
#include "framework/animation/animation_component.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/base/base_component.h"
#include "framework/base/framework.h"
#include "framework/base/helper_factory.h"
#include "framework/event/event_component.h"
#include "framework/pool/object_pool_component.h"
#include "framework/resource/resource_component.h"
#include "framework/scene/scene_object_extension.h"

namespace kelvario {

int AnimationComponent::CreateAnimation(std::string_view animationName, int layer, float delay,
                                        std::function<void()> onAnimStart, std::any userData) {
    // With the default path, the name Star becomes
    // Assets/Kelvario/Templates/Animation/Star.template, which is also the key its instances have
    // in the pool.
    return AnimationManager::CreateAnimation(Strings::ReplaceAll(animationPath, "{0}", animationName), layer, delay,
                                             std::move(onAnimStart), std::move(userData));
}

void AnimationComponent::HideAllAnimation() {
    // Only the display stops: the manager's update does not look at the root, so delays keep
    // counting down meanwhile.
    SetActiveSafe(instanceRoot, false);
}

void AnimationComponent::ShowAllAnimation() {
    SetActiveSafe(instanceRoot, true);
}

void AnimationComponent::OnStart() {
    EventComponent* events = Framework::GetComponent<EventComponent>();
    if (!events) {
        Log::Fatal("Event component is invalid.");
        return;
    }
    events->Subscribe(this, &AnimationComponent::OnAnimationComplete);
    if (!Framework::GetComponent<BaseComponent>()) {
        Log::Fatal("Base component is invalid.");
        return;
    }
    SetResourceManager(Framework::GetComponent<ResourceComponent>());
    SetObjectPoolManager(Framework::GetComponent<ObjectPoolComponent>());
    // Needs the pool that SetObjectPoolManager has just created.
    InstancePool().GetSettings() = {instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime,
                                    instancePriority};

    auto* helper = CreateHelper(animationHelperTypeName, customAnimationHelper, "Animation Helper", Object());
    if (!helper) {
        Log::Error("Can not create Animation helper.");
        return;
    }
    // Must come before SetAnimationRoot, which refuses a root while no helper is set.
    SetAnimationHelper(helper);
    if (!instanceRoot) {
        instanceRoot = SceneObject::Create("Animation Instances", &Object());
        instanceRoot->Stretch();
    }
    SetAnimationRoot(instanceRoot.Get());
}

}  // namespace kelvario
