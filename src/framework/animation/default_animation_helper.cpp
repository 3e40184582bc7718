/*
 * Does the scene side of an effect. A new instance is first made under the helper itself;
 * CreateAnimation then moves it to the canvas of its layer, under the animation root, and
 * initialises the effect there. Canvases are made on first use and kept for later effects, so the
 * root must be set before an effect is created.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "framework/animation/animation_base.h"
#include "framework/animation/animation_component.h"
#include "framework/base/framework.h"
#include "framework/resource/resource_component.h"

namespace kelvario {

// Puts every effect on the canvas of its sorting layer, above the effects that are there already.
class DefaultAnimationHelper final : public AnimationHelperBase {
public:
    // Active, so that the effect's creation hooks have run before it is initialised, also under a hidden root.
    SceneObject& InstantiateAnimation(const ObjectTemplate& animationAsset) override {
        SceneObject& instance = Instantiate(animationAsset, &Object());
        instance.SetActive(true);
        return instance;
    }

    AnimationBase* CreateAnimation(SceneObject& animationInstance, CreateAnimationInfo info) override {
        if (!animationInstance.IsAlive()) {
            Log::Error("Animation instance is invalid.");
            return nullptr;
        }
        if (!m_AnimationRoot) {
            Log::Error("Animation Root is invalid.");
            return nullptr;
        }
        animationInstance.SetParent(&CanvasOf(info.Layer));
        animationInstance.SetLocalScale(1);
        animationInstance.SetAsLastSibling();
        AnimationBase* animation = animationInstance.GetComponent<AnimationBase>();
        if (!animation) {
            Log::Error("Animation contains no AnimationBase Component.");
            return nullptr;
        }
        // Comes last, because an effect without a delay starts inside Init and must already be in
        // its place.
        animation->Init(info.SerialId, info.Delay, std::move(info.OnAnimStart), std::move(info.UserData));
        return animation;
    }

    void ReleaseAnimation(SceneObject& animationInstance) override { animationInstance.Destroy(); }

    // Canvases that exist already stay under the earlier root.
    void SetAnimationRoot(SceneObject& animationRoot) override { m_AnimationRoot = animationRoot; }

private:
    void OnStart() override {
        if (!Framework::GetComponent<ResourceComponent>()) {
            Log::Fatal("Resource component is invalid.");
        }
    }

    SceneObject& CanvasOf(int layer) {
        Handle<SceneObject>& object = m_AnimationCanvas[layer];
        // Empty for a new layer, and also once the canvas has been destroyed; either way a canvas
        // is made.
        if (!object) {
            object = SceneObject::Create(fmt::format("Canvas-{0}", layer), m_AnimationRoot.Get());
            object->Stretch();
            Canvas& canvas = object->AddComponent<Canvas>();
            // Layer 20 gives Canvas-20 with sorting order 20, which counts on its own instead of
            // following the parent canvas.
            canvas.SetOverrideSorting(true);
            canvas.SetSortingOrder(layer);
        }
        return *object;
    }

    Handle<SceneObject> m_AnimationRoot;
    std::map<int, Handle<SceneObject>> m_AnimationCanvas;
};

// AnimationComponent names this class in the default of animationHelperTypeName, so the two have
// to change together.
KV_REGISTER_COMPONENT(DefaultAnimationHelper);

}  // namespace kelvario
