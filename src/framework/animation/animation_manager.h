#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/base/framework_module.h"

namespace kelvario {

class AnimationBase;
class ObjectPool;
class ObjectPoolComponent;
class ObjectTemplate;
class ResourceComponent;
class SceneObject;

// One request for an effect.
struct CreateAnimationInfo {
    int SerialId;
    int Layer;
    float Delay;
    std::function<void()> OnAnimStart;
    std::any UserData;
};

// Does the scene work for the AnimationManager.
class IAnimationHelper {
public:
    virtual ~IAnimationHelper() = default;

    virtual SceneObject& InstantiateAnimation(const ObjectTemplate& animationAsset) = 0;

    // Puts the instance on its layer and initialises its effect. Null when that cannot be done.
    virtual AnimationBase* CreateAnimation(SceneObject& animationInstance, CreateAnimationInfo info) = 0;

    virtual void ReleaseAnimation(SceneObject& animationInstance) = 0;
    virtual void SetAnimationRoot(SceneObject& animationRoot) = 0;
};

// Plays effects by asset name from a pool of instances. A request gets its serial id at once, also while the template
// still has to load; ids are never 0 and never reused.
class AnimationManager : public FrameworkModule {
public:
    void SetObjectPoolManager(ObjectPoolComponent* objectPoolManager);
    void SetResourceManager(ResourceComponent* resourceManager);
    void SetAnimationHelper(IAnimationHelper* animationHelper);
    void SetAnimationRoot(SceneObject* animationRoot);

    // Its settings are the auto-release interval, capacity, expire time and priority of the instances.
    ObjectPool& InstancePool() const;

    int CreateAnimation(const std::string& animationAssetName, int layer, float delay,
                        std::function<void()> onAnimStart, std::any userData);

    bool IsLoadingAnimation(int serialId) const { return m_AnimationsBeingLoaded.contains(serialId); }
    bool HasAnimation(int serialId) const { return m_Animations.contains(serialId); }

    // Null unless it is live.
    AnimationBase* GetAnimation(int serialId) const;

    // A loading effect never appears, a live one is recycled in the next update, an unknown id is ignored.
    void DeleteAnimation(int serialId);
    void CloseAllLoadedAnimation();

    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    void LoadTemplate(const std::string& assetName, CreateAnimationInfo info);
    void InternalCreateAnimation(SceneObject& instance, CreateAnimationInfo info);

    ObjectPool* m_InstancePool = nullptr;
    ResourceComponent* m_ResourceManager = nullptr;
    IAnimationHelper* m_AnimationHelper = nullptr;
    std::map<int, std::string> m_AnimationsBeingLoaded;
    std::map<int, Handle<AnimationBase>> m_Animations;
    std::vector<Handle<AnimationBase>> m_RecycleQueue;
    int m_Serial = 0;
    Lifetime m_Lifetime;
};

}  // namespace kelvario
