/*
 * Keeps the registry of framework components for the run and drives the modules among them. Each
 * component enters through its OnCreate hook, and one that is also a FrameworkModule goes into a
 * second list sorted by priority. The base component's frame hook walks that list from the front
 * and its destroy hook walks it from the back. Both lists hold handles that are tested before use,
 * so a destroyed component is passed over, not removed.
 */
#include "framework/base/framework.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/clocks.h"
#include "engine/core/guarded.h"
#include "engine/core/run_state.h"
#include "engine/core/type_name.h"
#include "framework/base/base_component.h"
#include "framework/base/framework_error.h"
#include "framework/base/framework_module.h"

namespace kelvario {
namespace {

struct Registry {
    struct Entry {
        const std::type_info* type;
        Handle<FrameworkComponent> component;
    };

    std::vector<Entry> components;
    std::vector<Handle<FrameworkModule>> modules;  // The highest priority first.
};

}  // namespace

void FrameworkComponent::OnCreate() {
    Framework::RegisterComponent(*this);
}

void BaseComponent::Update() {
    Framework::Update(Time::Delta(), Time::RealDelta());
}

void BaseComponent::OnDestroy() {
    Framework::Shutdown();
}

namespace Framework {

void RegisterComponent(FrameworkComponent& component) {
    // Only a living component counts as a duplicate, so a class whose component was destroyed can
    // register again.
    if (FindComponent(typeid(component))) {
        Log::Error("The scene has a second {}.", TypeName(typeid(component)));
        return;
    }
    Registry& registry = RunState<Registry>();
    registry.components.push_back({&typeid(component), component});
    if (auto* module = dynamic_cast<FrameworkModule*>(&component)) {
        // Stopping at the first strictly lower priority keeps equal ones in order of registration:
        // with 7, 3, 0 listed, a new 3 goes before the 0.
        const auto firstLower = std::ranges::find_if(registry.modules, [module](const auto& listed) {
            return listed && listed->ModulePriority() < module->ModulePriority();
        });
        registry.modules.emplace(firstLower, module, Owner(component));
    }
}

FrameworkComponent* FindComponent(const std::type_info& type) {
    for (const auto& entry : RunState<Registry>().components) {
        if (*entry.type == type && entry.component) {
            return entry.component.Get();
        }
    }
    return nullptr;
}

FrameworkComponent& RequireComponent(const std::type_info& type) {
    FrameworkComponent* component = FindComponent(type);
    if (!component) {
        throw FrameworkError("The scene has no {}.", TypeName(type));
    }
    return *component;
}

void Update(float elapseSeconds, float realElapseSeconds) {
    const auto& modules = RunState<Registry>().modules;
    // By index: a module may add another.
    for (std::size_t index = 0; index < modules.size(); ++index) {
        if (FrameworkModule* module = modules[index].Get()) {
            Guarded([&] { module->UpdateModule(elapseSeconds, realElapseSeconds); });
        }
    }
}

void Shutdown() {
    // Taking the list out first makes a second call find nothing. The component list stays, so
    // FindComponent still works during the shut-down.
    const auto modules = std::exchange(RunState<Registry>().modules, {});
    for (auto module = modules.rbegin(); module != modules.rend(); ++module) {
        if (*module) {
            Guarded([&] { (*module)->Shutdown(); });
        }
    }
}

}  // namespace Framework

}  // namespace kelvario
