#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"
#include "framework/event/event_handler.h"

namespace kelvario {

// The event pool. Handlers run on the main thread in the order in which they subscribed. During a delivery a handler
// may raise events, unsubscribe (the removed handler is not called any more) and subscribe (the new one hears the next
// event). One that throws is logged, and the others still run.
class EventComponent final : public FrameworkComponent, public FrameworkModule, public EventSubscriptions {
public:
    EventComponent();
    ~EventComponent() override;

    using EventSubscriptions::HasEvent;
    using EventSubscriptions::Subscribe;
    using EventSubscriptions::Unsubscribe;
    void Subscribe(int id, const EventHandler& handler) override;
    void Unsubscribe(int id, const EventHandler& handler) override;  // An unknown pair is ignored.
    bool HasEvent(int id, const EventHandler& handler) const override;

    // Delivered at the start of the next module loop. Any thread may call it.
    void Fire(const void* sender, Pooled<GameEventArgs> event);

    // Delivered inside the call. Main thread only.
    void FireNow(const void* sender, Pooled<GameEventArgs> event);

    int ModulePriority() const override { return kEventPriority; }
    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    struct Queue;
    struct Subscription;
    using SubscriptionList = std::vector<std::shared_ptr<Subscription>>;

    Subscription* Find(int id, const EventHandler& handler) const;
    void Edit(int id, std::shared_ptr<Subscription> added);
    void Deliver(const GameEventArgs& event);

    // A list is replaced, never changed, so a delivery under way keeps walking the one that it began with.
    std::unordered_map<int, std::shared_ptr<const SubscriptionList>> m_Subscriptions;
    std::unique_ptr<Queue> m_Queue;
};

}  // namespace kelvario
