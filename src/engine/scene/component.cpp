/*
 * Leads a component through its life and keeps the table that builds components by name. Whether
 * it runs follows from being created, enabled, not being destroyed and having an active object;
 * SyncRunning works this out anew and calls a hook only on a change. The flags are set before the
 * hooks, so a hook that calls back in finds the new state.
 */
#include "engine/scene/component.h"

#include <map>
#include <string>

#include "engine/core/guarded.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled && m_Object) {
        SyncRunning();
        m_Object->InvalidateLayout();
    }
}

void Component::DestroyComponent() {
    if (!m_Destroying) {
        RunDestroyHooks();
        EndLife();
        // Release comes last, and nothing after it touches the component.
        m_Object->Release(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    std::erase_if(m_Routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    // Listed before its first step, which may already deactivate the object.
    RoutineHandle handle = Routines::Prepare(this, std::move(routine));
    m_Routines.push_back(handle);
    handle.Resume();
    return handle;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that a routine started or stopped meanwhile cannot change the
    // one being walked.
    for (const RoutineHandle& routine : std::exchange(m_Routines, {})) {
        routine.Stop();
    }
}

void Component::CreateIfDue() {
    if (!m_Created && !m_Destroying && m_Object->IsActiveInHierarchy()) {
        m_Created = true;
        Guarded([this] { OnCreate(); });
    }
}

void Component::SyncRunning() {
    const bool shouldRun = m_Created && m_Enabled && !m_Destroying && m_Object->IsActiveInHierarchy();
    if (std::exchange(m_Running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        Scene::Current().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunDestroyHooks() {
    if (std::exchange(m_Destroying, true)) {
        return;
    }
    // With m_Destroying set this can only stop the component, so a running one gets OnDisable
    // before OnDestroy.
    SyncRunning();
    if (m_Created) {
        Guarded([this] { OnDestroy(); });
    }
}

namespace ComponentTypes {
namespace {

// Filled before main and constant from then on.
std::map<std::string, Factory, std::less<>>& Factories() {
    // Built at first use, so registrations that run before main find it whatever their order.
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

bool Register(std::string_view name, Factory factory) {
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace ComponentTypes

}  // namespace kelvario
