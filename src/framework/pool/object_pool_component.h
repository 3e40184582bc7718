#pragma once

#include <list>
#include <string>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/pool/object_pool.h"

namespace kelvario {

// Owns the object pools, which last for the whole run, and gives them their time.
class ObjectPoolComponent final : public FrameworkComponent, public FrameworkModule {
public:
    // Throws when the name is taken.
    ObjectPool& CreateSingleSpawnObjectPool(const std::string& name, const ObjectPool::Settings& settings = {});
    ObjectPool* GetObjectPool(std::string_view name);

    int ModulePriority() const override { return kObjectPoolPriority; }
    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    // In the order of their priority, the lowest first.
    std::list<ObjectPool> m_Pools;
};

}  // namespace kelvario
