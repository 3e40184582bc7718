/*
 * Creates pools under unique names, finds them by name, and passes time and shut-down on to them
 * in list order.
 */
#include "framework/pool/object_pool_component.h"

#include <algorithm>

#include "framework/base/framework_error.h"

namespace kelvario {

ObjectPool& ObjectPoolComponent::CreateSingleSpawnObjectPool(const std::string& name,
                                                             const ObjectPool::Settings& settings) {
    if (GetObjectPool(name)) {
        throw FrameworkError("Object pool '{}' exists already.", name);
    }
    // A new pool goes before the first one of higher priority, so equals keep their order of
    // creation: among 0, 5 and 10, a new 5 lands just before the 10.
    const auto firstHigher = std::ranges::find_if(
        m_Pools, [&settings](const ObjectPool& pool) { return pool.GetSettings().priority > settings.priority; });
    // A list never moves its elements, so the returned reference stays valid as more pools are
    // added.
    return *m_Pools.emplace(firstHigher, name, settings);
}

ObjectPool* ObjectPoolComponent::GetObjectPool(std::string_view name) {
    const auto found = std::ranges::find(m_Pools, name, &ObjectPool::Name);
    return found == m_Pools.end() ? nullptr : &*found;
}

void ObjectPoolComponent::UpdateModule(float /*elapseSeconds*/, float realElapseSeconds) {
    for (ObjectPool& pool : m_Pools) {
        pool.Update(realElapseSeconds);
    }
}

void ObjectPoolComponent::Shutdown() {
    for (ObjectPool& pool : m_Pools) {
        pool.Shutdown();
    }
}

}  // namespace kelvario
