#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace kelvario {

// The one tree of objects. It owns them, calls their components' hooks and frees what was destroyed when the frame is
// over. Its root is as large as the canvas.
class Scene {
public:
    static Scene& Current();

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& Root() const { return *m_Root; }
    std::size_t ObjectCount() const { return m_Objects.size(); }

    // The rest is for the engine.
    void RunStartHooks();
    void RunFixedUpdate() { RunTick(Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdate() { RunTick(Component::kUpdate, &Component::Update); }
    void RunLateUpdate() { RunTick(Component::kLateUpdate, &Component::LateUpdate); }
    void ReportFocus(bool hasFocus);
    void ReportPause(bool paused);
    void ReportQuit();
    void FreeDestroyed();

    // Destroys everything, the youngest top object first.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& MakeObject(std::string name);
    void Enlist(Component& component);
    void Bury(SceneObject& object);
    void Bury(std::unique_ptr<Component> component);
    void RunTick(Component::Tick tick, void (Component::*hook)());

    template <class... Args>
    void Broadcast(void (Component::*hook)(Args...), Args... args);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> m_Objects;
    std::vector<std::unique_ptr<SceneObject>> m_DeadObjects;
    std::vector<std::unique_ptr<Component>> m_DeadComponents;
    std::vector<Handle<Component>> m_Unstarted;
    std::array<std::vector<Handle<Component>>, Component::kTickCount> m_Ticking;
    SceneObject* m_Root = nullptr;
};

}  // namespace kelvario
