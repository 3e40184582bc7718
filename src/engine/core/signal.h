/*
 * Calls a list of listeners, skipping those whose owner has died. The list holds shared pointers,
 * so Emit can walk a copy while listeners alter the original, and the connected flag in each
 * shared Listener tells the copy what has been removed.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/handle.h"

namespace kelvario {

// A list of listeners, each bound to an owner. A listener may connect, disconnect or destroy the signal itself: one
// removed during an emission is no longer called, one added waits for the next.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Connect(Owner owner, std::function<void(Args...)> action) {
        // Listeners of dead owners are cleared out here, so until the next Connect they still
        // count for IsEmpty.
        RemoveIf([](const Listener& listener) { return !listener.owner.IsAlive(); });
        m_Listeners.push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(action)}));
    }

    template <class T, class Class, class Result, class... Parameters>
    void Connect(T* owner, Result (Class::*method)(Parameters...)) {
        Connect(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Disconnect(const Owner& owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool IsEmpty() const { return m_Listeners.empty(); }

    void Emit(Args... args) const {
        // Copies pointers, not listeners. From here on the loop touches no member, so a listener
        // may destroy the signal.
        const auto listeners = m_Listeners;
        for (const auto& listener : listeners) {
            if (listener->connected && listener->owner.IsAlive()) {
                // The arguments are not forwarded, as a moved-from value would reach the second
                // listener.
                Guarded([&] { listener->action(args...); });
            }
        }
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> action;
        bool connected = true;
    };

    template <class Predicate>
    void RemoveIf(Predicate shouldGo) {
        std::erase_if(m_Listeners, [&](const auto& listener) {
            // Clearing the flag before the pointer is erased is what stops an emission already
            // under way from calling this listener.
            listener->connected = !shouldGo(*listener);
            return !listener->connected;
        });
    }

    std::vector<std::shared_ptr<Listener>> m_Listeners;
};

}  // namespace kelvario
