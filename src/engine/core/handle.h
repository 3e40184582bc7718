#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace kelvario {

// The base of everything that handles and owners can refer to. Its life ends with its destructor, or earlier when it
// says so. A copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    // Keeps its own life, so assigning to itself is as harmless as any other assignment.
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    bool IsAlive() const { return *m_Alive; }

protected:
    ~Tracked() { EndLife(); }

    // From here on every handle reads as empty and everything bound to this as its owner stops.
    void EndLife() { *m_Alive = false; }

    // Ends the present life and begins another: for pooled things, whose next use must not hear of the last.
    void RenewLife() {
        EndLife();
        m_Alive = std::make_shared<bool>(true);
    }

private:
    friend class Owner;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// A life to keep as a member, for work that must end earlier than its holder: bind the work to it, and renew it.
class Lifetime final : public Tracked {
public:
    void Renew() { RenewLife(); }
};

template <class T>
class Handle;

// What a tween, a routine, a timer or a callback is bound to: it ends silently when its owner does. An owner made
// from nothing (or from a null pointer) lasts for the whole run.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* owner) : m_Alive(owner ? owner->m_Alive : nullptr) {}
    Owner(const Tracked& owner) : m_Alive(owner.m_Alive) {}
    template <class T>
    Owner(const Handle<T>& handle) : Owner(handle.m_Life) {}

    bool IsAlive() const { return !m_Alive || *m_Alive; }
    bool IsSet() const { return m_Alive != nullptr; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<const bool> m_Alive;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

// A checked pointer that reads as empty once its target is destroyed. Following an empty handle throws, which the
// frame's guards log as an error; it never touches freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Life(target) {}
    Handle(T& target) : m_Target(&target), m_Life(&target) {}

    // For an interface that is not tracked itself: `life` is the object that implements it.
    Handle(T* target, Owner life) : m_Target(target), m_Life(std::move(life)) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(const Handle<Derived>& other)
        : m_Target(other.Get()), m_Life(other) {}

    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            ThrowEmptyHandle(typeid(Handle));
        }
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    friend class Owner;
    T* m_Target = nullptr;
    Owner m_Life;
};

}  // namespace kelvario
