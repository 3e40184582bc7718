#pragma once

#include <atomic>

namespace kelvario {

namespace RunStates {

// Destroys every run state, the youngest first. The engine does this when it shuts down.
void Reset();

struct Kind {
    void* (*create)();
    void (*destroy)(void*);
    bool endsLast;
};

void* Create(std::atomic<void*>& slot, Kind kind);

}  // namespace RunStates

// The one T of this run: made on first use, on any thread, and destroyed at shut-down. It takes the place of mutable
// statics, so that a second run in the same process starts clean. A T that the destructors of the others still need
// declares `static constexpr bool kEndsLast = true`.
template <class T>
T& RunState() {
    static std::atomic<void*> slot;
    void* state = slot.load(std::memory_order_acquire);
    if (!state) [[unlikely]] {
        constexpr bool kEndsLast = requires {
            T::kEndsLast;
        };
        state = RunStates::Create(
            slot, {[]() -> void* { return new T(); }, [](void* old) { delete static_cast<T*>(old); }, kEndsLast});
    }
    return *static_cast<T*>(state);
}

}  // namespace kelvario
