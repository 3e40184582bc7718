#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/handle.h"
#include "framework/event/game_event_args.h"

namespace kelvario {

// Something to call with an event. Two handlers are the same when they name the same method of the same object, so a
// subscription can be ended without keeping a token. A handler of a Tracked object ends by itself with that object.
class EventHandler {
public:
    EventHandler() = default;

    // A method that takes its event's own class, or GameEventArgs to take any.
    template <typename Object, typename Class, typename Event>
    EventHandler(Object* object, void (Class::*method)(const Event&))
        : m_Call([object, method](const GameEventArgs& event) { (object->*method)(Cast<Event>(event)); }) {
        Identify(object, static_cast<Class*>(object), method);
    }

    // A method that needs nothing from the event.
    template <typename Object, typename Class>
    EventHandler(Object* object, void (Class::*method)())
        : m_Call([object, method](const GameEventArgs&) { (object->*method)(); }) {
        Identify(object, static_cast<Class*>(object), method);
    }

    // A lambda that takes `const Event&` or nothing. It is identified by its owner and its place in the source.
    template <typename Event, typename Object, typename Function>
    static EventHandler ForLambda(Object* object, Function function) {
        EventHandler handler;
        handler.Identify(object, object, &typeid(Function));
        handler.m_Call = [function](const GameEventArgs& event) mutable {
            if constexpr (std::invocable<Function>) {
                function();
            } else {
                function(Cast<Event>(event));
            }
        };
        return handler;
    }

    explicit operator bool() const { return m_Call != nullptr; }
    bool operator==(const EventHandler& other) const {
        return m_Object == other.m_Object && m_Method == other.m_Method;
    }
    void operator()(const GameEventArgs& event) const { m_Call(event); }
    bool IsOwnerGone() const { return !m_Owner.IsAlive(); }

private:
    [[noreturn]] static void ThrowWrongClass(const std::type_info& expected, const GameEventArgs& event);

    template <typename Event>
    static const Event& Cast(const GameEventArgs& event) {
        if constexpr (!std::is_same_v<Event, GameEventArgs>) {
            if (event.ClassId() != Event::EventId) {
                ThrowWrongClass(typeid(Event), event);
            }
        }
        return static_cast<const Event&>(event);
    }

    template <typename Object, typename Method>
    void Identify(Object* object, const void* address, Method method) {
        // The bytes of the method itself: a pointer to a member, or for a lambda the pointer to its type_info.
        // NOLINTBEGIN(bugprone-sizeof-expression)
        static_assert(sizeof(Method) <= sizeof m_Method);
        std::memcpy(m_Method.data(), &method, sizeof(Method));
        // NOLINTEND(bugprone-sizeof-expression)
        m_Object = address;
        if constexpr (std::is_base_of_v<Tracked, Object>) {
            m_Owner = Owner(object);
        }
    }

    std::function<void(const GameEventArgs&)> m_Call;
    const void* m_Object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> m_Method{};
    Owner m_Owner;
};

// The typed forms of subscribing, for a class that has Subscribe, Unsubscribe and HasEvent by id and handler:
//
//     Subscribe(this, &ShopView::OnBullionChanged);               // the event is the method's parameter
//     Subscribe<MapChangedEventArgs>(this, &ShopView::Refresh);   // a method without a parameter, or a lambda
//     Subscribe(id, {this, &ShopView::OnEffectEnded});            // by id
class EventSubscriptions {
public:
    virtual ~EventSubscriptions() = default;

    // Throws for an empty handler and for one that is subscribed to that id already.
    virtual void Subscribe(int id, const EventHandler& handler) = 0;
    virtual void Unsubscribe(int id, const EventHandler& handler) = 0;
    virtual bool HasEvent(int id, const EventHandler& handler) const = 0;

    template <typename Event = void, typename Object, typename Method>
    void Subscribe(Object* object, Method method) {
        Subscribe(IdOf<Event>(method), MakeHandler<Event>(object, method));
    }

    template <typename Event = void, typename Object, typename Method>
    void Unsubscribe(Object* object, Method method) {
        Unsubscribe(IdOf<Event>(method), MakeHandler<Event>(object, method));
    }

    template <typename Event = void, typename Object, typename Method>
    bool HasEvent(Object* object, Method method) const {
        return HasEvent(IdOf<Event>(method), MakeHandler<Event>(object, method));
    }

private:
    template <typename Class, typename Event>
    static Event ParameterOf(void (Class::*)(const Event&));

    template <typename Event, typename Method>
    static int IdOf([[maybe_unused]] const Method& method) {
        if constexpr (std::is_void_v<Event>) {
            return decltype(ParameterOf(method))::EventId;
        } else {
            return Event::EventId;
        }
    }

    template <typename Event, typename Object, typename Method>
    static EventHandler MakeHandler(Object* object, const Method& method) {
        if constexpr (std::is_member_function_pointer_v<Method>) {
            return EventHandler(object, method);
        } else {
            return EventHandler::ForLambda<Event>(object, method);
        }
    }
};

}  // namespace kelvario
