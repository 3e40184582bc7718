/*
 * Lends scene objects by name and releases idle ones by age and capacity. Register adds an object,
 * Spawn and Unspawn switch it between in use and idle, and Release does the clearing, called by
 * Update at each interval or by Unspawn when the pool is too full. Ages are measured on the pool's
 * own clock, which only Update moves.
 */
#include "framework/pool/object_pool.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/base/framework_error.h"

namespace kelvario {

ObjectBase::ObjectBase(std::string name, SceneObject& target) : m_Name(std::move(name)), m_Target(target) {}

SceneObject* ObjectBase::Target() const {
    return m_Target.Get();
}

void ObjectBase::Release(bool /*isShutdown*/) {
    if (m_Target) {
        m_Target->Destroy();
    }
}

void ObjectPool::Register(std::unique_ptr<ObjectBase> object, bool spawned) {
    m_Entries.push_back({.object = std::move(object), .isInUse = spawned, .lastUseTime = m_Time});
}

SceneObject* ObjectPool::Spawn(std::string_view name) {
    for (Entry& entry : m_Entries) {
        if (!entry.isInUse && entry.object->Name() == name && entry.object->Target()) {
            entry.isInUse = true;
            return entry.object->Target();
        }
    }
    return nullptr;
}

void ObjectPool::Unspawn(const SceneObject& target) {
    Entry& entry = EntryOf(target);
    entry.isInUse = false;
    entry.lastUseTime = m_Time;
    if (Count() > m_Settings.capacity) {
        Release();
    }
}

void ObjectPool::Release() {
    m_LastReleaseTime = m_Time;
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.object->Target(); });
    const auto isExpired = [this](const Entry& entry) { return m_Time - entry.lastUseTime >= m_Settings.expireTime; };
    // False sorts before true, so expired entries come first, then low priority, then the longest
    // unused.
    std::ranges::stable_sort(m_Entries, {}, [&](const Entry& entry) {
        return std::tuple(!isExpired(entry), entry.priority, entry.lastUseTime);
    });

    // Releasing runs destruction hooks, which may use this pool: the objects leave it first.
    std::vector<std::unique_ptr<ObjectBase>> leaving;
    for (Entry& entry : m_Entries) {
        // Objects in use count towards the capacity but cannot leave. With 5 entries, a capacity
        // of 3 and none expired, the first two free entries go: 5 > 3, 4 > 3, then 3 > 3 fails.
        const bool isSurplus = Count() - static_cast<int>(leaving.size()) > m_Settings.capacity;
        if (!entry.isInUse && !entry.isLocked && (isSurplus || isExpired(entry))) {
            leaving.push_back(std::move(entry.object));
        }
    }
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.object; });
    for (const auto& object : leaving) {
        object->Release(false);
    }
}

void ObjectPool::Update(float realElapseSeconds) {
    m_Time += realElapseSeconds;
    if (m_Time - m_LastReleaseTime >= m_Settings.autoReleaseInterval) {
        Release();
    }
}

void ObjectPool::Shutdown() {
    // Locked and lent objects go too. The list is emptied first, so a destruction hook that uses
    // the pool does not disturb the loop.
    for (const Entry& entry : std::exchange(m_Entries, {})) {
        entry.object->Release(true);
    }
}

ObjectPool::Entry& ObjectPool::EntryOf(const SceneObject& target) {
    const auto found = std::ranges::find(m_Entries, &target, [](const Entry& entry) { return entry.object->Target(); });
    if (found == m_Entries.end()) {
        throw FrameworkError("The object '{}' is not in the pool '{}'.", target.Name(), m_Name);
    }
    return *found;
}

}  // namespace kelvario
