#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/run_state.h"

namespace kelvario {

// Base of a plain class with one instance a run, made on first use from any thread. Init runs once, after the instance
// is stored, so it may ask for Instance() itself; other threads wait until it has returned.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        Slot& slot = RunState<Slot>();
        if (!slot.isReady) {
            const std::scoped_lock lock(slot.lockObj);
            if (!slot.instance) {
                slot.instance = std::make_unique<T>();
                static_cast<Singleton&>(*slot.instance).Init();
                slot.isReady = true;
            }
        }
        return *slot.instance;
    }

protected:
    virtual void Init() {}

private:
    struct Slot {
        std::recursive_mutex lockObj;
        std::atomic<bool> isReady = false;
        std::unique_ptr<T> instance;
    };
};

// Base of the store client: one instance a run, with no step after its constructor.
template <typename T>
class RevenueSingleton {
public:
    virtual ~RevenueSingleton() = default;

    static T& Instance() { return RunState<T>(); }

    // For the owner of the client to call; Instance never does.
    virtual void OnStart() {}
};

}  // namespace kelvario
