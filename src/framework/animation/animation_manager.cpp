/*
 * Gives each request a rising serial id and gets it an instance, either from the pool, keyed by
 * asset name, or by loading the template. An id sits in the loading map until its template arrives
 * and then in the live map; deleting a live effect moves it to the recycle queue. The update runs
 * the live effects in id order and then empties that queue into the pool. The resource manager,
 * pool and helper must be set before the first request.
 */
#include "framework/animation/animation_manager.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "framework/animation/animation_base.h"
#include "framework/base/framework_error.h"
#include "framework/pool/object_pool_component.h"
#include "framework/resource/resource_component.h"

namespace kelvario {
namespace {

// The pool's record of one instance. It keeps a reference to the helper, which must therefore
// outlive it, and hands the instance to that helper when the pool lets go. An instance that is
// already gone is skipped.
class AnimationInstanceObject final : public ObjectBase {
public:
    AnimationInstanceObject(std::string name, SceneObject& instance, IAnimationHelper& helper)
        : ObjectBase(std::move(name), instance), m_AnimationHelper(helper) {}

    void Release(bool /*isShutdown*/) override {
        if (SceneObject* instance = Target()) {
            m_AnimationHelper.ReleaseAnimation(*instance);
        }
    }

private:
    IAnimationHelper& m_AnimationHelper;
};

}  // namespace

void AnimationManager::SetObjectPoolManager(ObjectPoolComponent* objectPoolManager) {
    m_InstancePool = &NotNull(objectPoolManager, "Object pool manager is invalid.")
                          .CreateSingleSpawnObjectPool("Animation Instance Pool");
}

void AnimationManager::SetResourceManager(ResourceComponent* resourceManager) {
    m_ResourceManager = &NotNull(resourceManager, "Resource manager is invalid.");
}

void AnimationManager::SetAnimationHelper(IAnimationHelper* animationHelper) {
    m_AnimationHelper = &NotNull(animationHelper, "Animation helper is invalid.");
}

void AnimationManager::SetAnimationRoot(SceneObject* animationRoot) {
    SceneObject& root = NotNull(animationRoot, "Animation Root is invalid.");
    NotNull(m_AnimationHelper, "You must set Animation helper first.").SetAnimationRoot(root);
}

ObjectPool& AnimationManager::InstancePool() const {
    return NotNull(m_InstancePool, "Object pool manager is invalid.");
}

int AnimationManager::CreateAnimation(const std::string& animationAssetName, int layer, float delay,
                                      std::function<void()> onAnimStart, std::any userData) {
    NotNull(m_ResourceManager, "You must set resource manager first.");
    NotNull(m_AnimationHelper, "You must set Animation helper first.");
    if (animationAssetName.empty()) {
        throw FrameworkError("Animation asset name is invalid.");
    }
    const int serialId = ++m_Serial;
    CreateAnimationInfo info{serialId, layer, delay, std::move(onAnimStart), std::move(userData)};
    // An idle instance is initialised inside this call, so with no delay onAnimStart runs before
    // the caller has the id.
    if (SceneObject* idle = InstancePool().Spawn(animationAssetName)) {
        InternalCreateAnimation(*idle, std::move(info));
    } else {
        LoadTemplate(animationAssetName, std::move(info));
    }
    return serialId;
}

AnimationBase* AnimationManager::GetAnimation(int serialId) const {
    const auto found = m_Animations.find(serialId);
    return found == m_Animations.end() ? nullptr : found->second.Get();
}

void AnimationManager::DeleteAnimation(int serialId) {
    m_AnimationsBeingLoaded.erase(serialId);
    // The id stops being live here, so a second call finds nothing and the instance is queued only
    // once.
    if (const auto live = m_Animations.extract(serialId)) {
        m_RecycleQueue.push_back(live.mapped());
    }
}

void AnimationManager::CloseAllLoadedAnimation() {
    // Newest first. Requests that are still loading are left alone and appear later.
    while (!m_Animations.empty()) {
        DeleteAnimation(m_Animations.rbegin()->first);
    }
}

void AnimationManager::UpdateModule(float elapseSeconds, float realElapseSeconds) {
    // By id, because an effect may create and delete effects. Those it creates wait for the next frame.
    const int lastSerial = m_Serial;
    for (auto next = m_Animations.begin(); next != m_Animations.end() && next->first <= lastSerial;) {
        const int serialId = next->first;
        const Handle<AnimationBase> animation = next->second;
        if (!animation || !Guarded([&] { animation->OnUpdate(elapseSeconds, realElapseSeconds); })) {
            DeleteAnimation(serialId);
        }
        // The effect may have deleted entries, so the next one is looked up by id instead of
        // stepping an iterator. With 3, 5 and 7 live, if 5 deletes 7 and creates 8, this finds 8,
        // which lies past a lastSerial of 7 and ends the loop.
        next = m_Animations.upper_bound(serialId);
    }
    // Taking the queue out first lets a recycling effect delete others: those go into the fresh
    // queue and wait for the next update.
    for (const Handle<AnimationBase>& animation : std::exchange(m_RecycleQueue, {})) {
        if (animation) {
            Guarded([&] { animation->OnRecycle(); });
            // Outside the guard, so an effect whose OnRecycle throws still gives its instance
            // back.
            InstancePool().Unspawn(animation->Object());
        }
    }
}

void AnimationManager::Shutdown() {
    m_Animations.clear();
    // A load that ends after this finds its id gone and does nothing.
    m_AnimationsBeingLoaded.clear();
    m_RecycleQueue.clear();
}

void AnimationManager::LoadTemplate(const std::string& assetName, CreateAnimationInfo info) {
    const int serialId = info.SerialId;
    const auto onLoaded = [this, assetName, info](const std::shared_ptr<const ObjectTemplate>& asset, float) {
        if (m_AnimationsBeingLoaded.erase(info.SerialId) > 0) {
            SceneObject& instance = m_AnimationHelper->InstantiateAnimation(*asset);
            InstancePool().Register(std::make_unique<AnimationInstanceObject>(assetName, instance, *m_AnimationHelper),
                                    true);
            InternalCreateAnimation(instance, info);
        }
    };
    const auto onFailed = [this, assetName, serialId](LoadResourceStatus status, const std::string& errorMessage) {
        if (m_AnimationsBeingLoaded.erase(serialId) > 0) {
            throw FrameworkError("Load Animation failure, asset name '{0}', status '{1}', error message '{2}'.",
                                 assetName, ToString(status), errorMessage);
        }
    };
    // Recorded before the load starts, because a load that answered within the call would
    // otherwise look cancelled.
    m_AnimationsBeingLoaded[serialId] = assetName;
    m_ResourceManager->LoadAsset<ObjectTemplate>(m_Lifetime, assetName, {onLoaded, onFailed});
}

void AnimationManager::InternalCreateAnimation(SceneObject& instance, CreateAnimationInfo info) {
    const int serialId = info.SerialId;
    const bool isCreated = Guarded([&] {
        // With no delay the effect starts in here, before its id is live, so GetAnimation still
        // returns null for it during onAnimStart.
        AnimationBase& animation = NotNull(m_AnimationHelper->CreateAnimation(instance, std::move(info)),
                                           "Can not create animation in Animation helper.");
        if (!m_Animations.emplace(serialId, animation).second) {
            throw FrameworkError("Animation has already existed.");
        }
    });
    if (!isCreated) {
        // A half-started instance would stay on the screen for good.
        m_AnimationHelper->ReleaseAnimation(instance);
        throw FrameworkError("Create animation error.");
    }
}

}  // namespace kelvario
