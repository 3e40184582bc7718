#pragma once

#include "engine/core/run_state.h"

#include <mutex>

namespace kelvario {

// Base of the publisher's facades: one instance a run, made on first use. The publisher's libraries call back on
// threads of their own, hence the lock.
template <typename T>
class QuillonSingleton {
public:
    static T& Instance() {
        const std::scoped_lock lock(_lock);
        return RunState<T>();
    }

private:
    static inline std::mutex _lock;
};

}  // namespace kelvario
