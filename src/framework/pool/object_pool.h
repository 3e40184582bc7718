#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace kelvario {

class SceneObject;

// A scene object in a pool, under the name of the asset that it was made from.
class ObjectBase {
public:
    ObjectBase(std::string name, SceneObject& target);
    virtual ~ObjectBase() = default;

    const std::string& Name() const { return m_Name; }

    // Null once something else has destroyed it.
    SceneObject* Target() const;

    // The pool has no more use for it. The base destroys the scene object.
    virtual void Release(bool isShutdown);

private:
    std::string m_Name;
    Handle<SceneObject> m_Target;
};

// Keeps scene objects for reuse; each is lent to one user at a time. At every auto-release interval it lets go of the
// idle ones that have expired, and of more while it holds more than its capacity: the lowest priority first, then the
// one unused for longest. Times are real seconds.
class ObjectPool {
public:
    struct Settings {
        float autoReleaseInterval = std::numeric_limits<float>::max();
        int capacity = std::numeric_limits<int>::max();
        float expireTime = std::numeric_limits<float>::max();
        int priority = 0;
    };

    ObjectPool(std::string name, const Settings& settings) : m_Name(std::move(name)), m_Settings(settings) {}

    const std::string& Name() const { return m_Name; }
    int Count() const { return static_cast<int>(m_Entries.size()); }
    const Settings& GetSettings() const { return m_Settings; }
    Settings& GetSettings() { return m_Settings; }

    void Register(std::unique_ptr<ObjectBase> object, bool spawned);

    // An idle object of that name, or null.
    SceneObject* Spawn(std::string_view name);

    // These throw for an object that is not in the pool. A locked object is never released before shut-down.
    void Unspawn(const SceneObject& target);
    void SetLocked(const SceneObject& target, bool locked) { EntryOf(target).isLocked = locked; }
    void SetPriority(const SceneObject& target, int priority) { EntryOf(target).priority = priority; }

    void Release();
    void Update(float realElapseSeconds);
    void Shutdown();

private:
    struct Entry {
        std::unique_ptr<ObjectBase> object;
        bool isInUse = false;
        bool isLocked = false;
        int priority = 0;
        double lastUseTime = 0;
    };

    Entry& EntryOf(const SceneObject& target);

    std::string m_Name;
    Settings m_Settings;
    std::vector<Entry> m_Entries;
    double m_Time = 0;
    double m_LastReleaseTime = 0;
};

}  // namespace kelvario
