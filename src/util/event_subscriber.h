#pragma once

#include <utility>
#include <vector>

#include "framework/event/event_handler.h"

namespace kelvario {

class EventComponent;

// Remembers the subscriptions of one owner, so that they can be ended together: by UnSubscribeAll, or when the
// subscriber is destroyed. Hold it as a plain member, or take a pooled one with Create.
class EventSubscriber : public EventSubscriptions {
public:
    EventSubscriber() = default;
    EventSubscriber(const EventSubscriber&) = delete;
    EventSubscriber& operator=(const EventSubscriber&) = delete;
    ~EventSubscriber() override;

    static Pooled<EventSubscriber> Create(const void* owner);

    // For identification only.
    const void* Owner() const { return m_Owner; }

    using EventSubscriptions::HasEvent;
    using EventSubscriptions::Subscribe;
    using EventSubscriptions::Unsubscribe;
    void Subscribe(int id, const EventHandler& handler) override;

    // Throws for a pair that was not subscribed through this subscriber.
    void Unsubscribe(int id, const EventHandler& handler) override;

    // Asks the event pool, whoever made the subscription.
    bool HasEvent(int id, const EventHandler& handler) const override;

    void UnSubscribe(int id, const EventHandler& handler) { Unsubscribe(id, handler); }
    template <typename Event = void, typename Object, typename Method>
    void UnSubscribe(Object* object, Method method) {
        Unsubscribe<Event>(object, method);
    }

    void UnSubscribeAll();

    // The reference pool's reset.
    void Clear();

private:
    std::vector<std::pair<int, EventHandler>> dicEventHandler;
    Handle<EventComponent> m_Events;
    const void* m_Owner = nullptr;
};

}  // namespace kelvario
