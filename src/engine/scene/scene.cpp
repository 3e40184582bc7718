/*
 * Holds the objects and drives their components' hooks. Components enter the start and tick lists
 * through Enlist, and each tick runs the pending start hooks before its own. Those lists hold
 * handles, so they do not keep a component alive. Destroyed objects and components wait in the
 * dead lists until FreeDestroyed, so raw pointers to them survive the hooks that run in between.
 */
#include "engine/scene/scene.h"

#include "engine/core/guarded.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"

namespace kelvario {

Scene& Scene::Current() {
    return RunState<Scene>();
}

Scene::Scene() {
    // Made without SceneObject::Create, which would ask for Scene::Current() while this scene is
    // still being built.
    m_Root = &MakeObject("Scene");
    m_Root->SetSize(Screen::CanvasSize());
    m_Root->m_ActiveInHierarchy = true;
}

void Scene::RunStartHooks() {
    while (!m_Unstarted.empty()) {
        // The list is emptied first because OnStart may add to it; the outer loop starts the
        // newcomers in the same call.
        for (const Handle<Component>& component : std::exchange(m_Unstarted, {})) {
            // The order matters: a component that is not running keeps m_Started false, so Enlist
            // can list it again. One listed twice starts once.
            if (component && component->m_Running && !std::exchange(component->m_Started, true)) {
                Guarded([&] { component->OnStart(); });
            }
        }
    }
}

template <class... Args>
void Scene::Broadcast(void (Component::*hook)(Args...), Args... args) {
    for (Component* component : m_Root->GetComponentsInChildren<Component>()) {
        // An earlier hook may have destroyed a component that was gathered before it.
        if (component->IsAlive() && component->m_Created) {
            Guarded([&] { (component->*hook)(args...); });
        }
    }
}

void Scene::ReportFocus(bool hasFocus) {
    Broadcast(&Component::OnApplicationFocus, hasFocus);
}

void Scene::ReportPause(bool paused) {
    Broadcast(&Component::OnApplicationPause, paused);
}

void Scene::ReportQuit() {
    Broadcast(&Component::OnApplicationQuit);
}

void Scene::FreeDestroyed() {
    // A destructor may destroy more.
    while (!m_DeadObjects.empty() || !m_DeadComponents.empty()) {
        // The locals free their contents at the end of each round, while a destructor adds to the
        // emptied members.
        const auto objects = std::exchange(m_DeadObjects, {});
        const auto components = std::exchange(m_DeadComponents, {});
    }
}

void Scene::Clear() {
    while (m_Root->ChildCount() > 0) {
        m_Root->Children().back()->Destroy();
    }
    FreeDestroyed();
}

SceneObject& Scene::MakeObject(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject& made = *object;
    m_Objects.emplace(&made, std::move(object));
    return made;
}

void Scene::Enlist(Component& component) {
    if (!component.m_Started) {
        m_Unstarted.emplace_back(component);
    }
    for (std::size_t tick = 0; tick < Component::kTickCount; ++tick) {
        // m_Listed prevents a second entry when a component is disabled and enabled again between
        // ticks.
        if (!component.m_Listed[tick] && !component.m_Ignores[tick]) {
            component.m_Listed.set(tick);
            m_Ticking[tick].emplace_back(component);
        }
    }
}

void Scene::Bury(SceneObject& object) {
    // Yields nothing if the object was buried before.
    if (auto entry = m_Objects.extract(&object)) {
        m_DeadObjects.push_back(std::move(entry.mapped()));
    }
}

void Scene::Bury(std::unique_ptr<Component> component) {
    m_DeadComponents.push_back(std::move(component));
}

void Scene::RunTick(Component::Tick tick, void (Component::*hook)()) {
    RunStartHooks();
    auto& list = m_Ticking[tick];
    // The count is fixed, so what a hook enlists waits for the next run of this tick. Indices
    // survive the list growing.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->m_Running && component->m_Started) {
            Guarded([&] { (component->*hook)(); });
        }
    }
    // Removal waits until the loop is over and clears m_Listed too, so that Enlist can add the
    // component again. One with the default Update is called once, sets its ignore bit and leaves
    // here.
    std::erase_if(list, [tick](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (component) {
            component->m_Listed[tick] = component->m_Running && !component->m_Ignores[tick];
        }
        return !component || !component->m_Listed[tick];
    });
}

}  // namespace kelvario
