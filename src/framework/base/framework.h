#pragma once

#include <typeinfo>

#include "framework/base/framework_component.h"

// The registry of framework components and the loop over their modules.
namespace kelvario::Framework {

// A second component of the same class is refused with an error in the log.
void RegisterComponent(FrameworkComponent& component);

FrameworkComponent* FindComponent(const std::type_info& type);
FrameworkComponent& RequireComponent(const std::type_info& type);

// The component of exactly this class, or null when the scene has none.
template <typename T>
T* GetComponent() {
    return static_cast<T*>(FindComponent(typeid(T)));
}

// The same for callers that cannot do without it: throws a FrameworkError when it is missing.
template <typename T>
T& Require() {
    return static_cast<T&>(RequireComponent(typeid(T)));
}

// Gives every module its turn, highest priority first. A module that throws is logged and does not stop the others.
void Update(float elapseSeconds, float realElapseSeconds);

// Shuts the modules down in the reverse order. It must run while the scene still stands; a second call does nothing.
void Shutdown();

}  // namespace kelvario::Framework
