#pragma once

#include "engine/core/run_state.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

// Base of a component of which the scene has one. Instance() finds it, or makes it on a new top object named after its
// class. A second one takes itself off its object when it is created.
template <typename T>
class BehaviourSingleton : public Component {
public:
    static T& Instance() {
        Handle<T>& instance = RunState<Slot>().instance;
        if (!instance) {
            instance = Scene::Current().Root().GetComponentInChildren<T>(true);
        }
        if (!instance) {
            instance = SceneObject::Create(TypeName(typeid(T))).AddComponent<T>();
        }
        return *instance;
    }

protected:
    void OnCreate() override {
        Handle<T>& instance = RunState<Slot>().instance;
        if (!instance) {
            instance = static_cast<T*>(this);
        } else if (instance.Get() != this) {
            DestroyComponent();
        }
    }

private:
    struct Slot {
        Handle<T> instance;
    };
};

}  // namespace kelvario
