/*
 * Delivers events to the handlers subscribed under their id. Fire puts an event in a locked queue
 * that UpdateModule empties, while FireNow goes straight to Deliver. Subscribe and Unsubscribe
 * both end in Edit, which swaps in a new list for the id. The lock covers the queue alone, so the
 * subscriptions must stay on one thread.
 */
#include "framework/event/event_component.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "framework/base/framework_error.h"

namespace kelvario {

struct EventComponent::Queue {
    // Taking the whole queue at once frees the lock before any handler runs, so a handler can call
    // Fire without a deadlock. What it adds waits for the next UpdateModule.
    std::vector<Pooled<GameEventArgs>> TakeAll() {
        const std::scoped_lock lock(mutex);
        return std::exchange(events, {});
    }

    std::mutex mutex;
    std::vector<Pooled<GameEventArgs>> events;
};

struct EventComponent::Subscription {
    bool IsLive() const { return !isEnded && !handler.IsOwnerGone(); }

    EventHandler handler;
    bool isEnded = false;
};

void EventHandler::ThrowWrongClass(const std::type_info& expected, const GameEventArgs& event) {
    throw FrameworkError("Event '{}' is no {}.", event.Id(), TypeName(expected));
}

EventComponent::EventComponent() : m_Queue(std::make_unique<Queue>()) {}

// Defined here because the unique_ptr needs the complete Queue to delete it.
EventComponent::~EventComponent() = default;

void EventComponent::Subscribe(int id, const EventHandler& handler) {
    if (!handler) {
        throw FrameworkError("Event handler is invalid.");
    }
    if (HasEvent(id, handler)) {
        throw FrameworkError("Event '{}' has this handler already.", id);
    }
    Edit(id, std::make_shared<Subscription>(Subscription{handler}));
}

void EventComponent::Unsubscribe(int id, const EventHandler& handler) {
    if (Subscription* subscription = Find(id, handler)) {
        // Set before Edit, which may free the subscription. A delivery under way still walks the
        // old list and skips this handler by the flag.
        subscription->isEnded = true;
        Edit(id, nullptr);
    }
}

bool EventComponent::HasEvent(int id, const EventHandler& handler) const {
    return Find(id, handler) != nullptr;
}

void EventComponent::Fire(const void* sender, Pooled<GameEventArgs> event) {
    if (!event) {
        throw FrameworkError("Event is invalid.");
    }
    event->m_Sender = sender;
    const std::scoped_lock lock(m_Queue->mutex);
    m_Queue->events.push_back(std::move(event));
}

void EventComponent::FireNow(const void* sender, Pooled<GameEventArgs> event) {
    if (!event) {
        throw FrameworkError("Event is invalid.");
    }
    // The event is still the caller's alone here, and the handlers have finished with it when this
    // call returns.
    event->m_Sender = sender;
    Deliver(*event);
}

void EventComponent::UpdateModule(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    for (auto& event : m_Queue->TakeAll()) {
        Deliver(*event);
        // Returns each event to the pool before the next delivery, not after the whole batch.
        event.reset();
    }
}

void EventComponent::Shutdown() {
    // Events still queued are dropped undelivered.
    m_Queue->TakeAll();
    m_Subscriptions.clear();
}

EventComponent::Subscription* EventComponent::Find(int id, const EventHandler& handler) const {
    const auto list = m_Subscriptions.find(id);
    if (list == m_Subscriptions.end()) {
        return nullptr;
    }
    for (const auto& subscription : *list->second) {
        // An entry whose owner is gone does not count, so a new object at the same address can
        // subscribe.
        if (subscription->handler == handler && subscription->IsLive()) {
            return subscription.get();
        }
    }
    return nullptr;
}

// Replaces the list of an id by its live subscriptions and the added one, if any.
void EventComponent::Edit(int id, std::shared_ptr<Subscription> added) {
    // A new id gets a null list here, hence the check below. Entries of dead owners stay until the
    // next edit of their id.
    auto& list = m_Subscriptions[id];
    SubscriptionList edited;
    if (list) {
        std::ranges::copy_if(*list, std::back_inserter(edited), &Subscription::IsLive);
    }
    if (added) {
        edited.push_back(std::move(added));
    }
    list = std::make_shared<const SubscriptionList>(std::move(edited));
}

void EventComponent::Deliver(const GameEventArgs& event) {
    const auto found = m_Subscriptions.find(event.Id());
    if (found == m_Subscriptions.end()) {
        return;
    }
    // This share keeps the list alive when a handler causes an edit, which may also rehash the map
    // and invalidate the iterator.
    const auto list = found->second;
    for (const auto& subscription : *list) {
        try {
            // Checked just before each call, because an earlier handler may have ended this
            // subscription or destroyed its owner.
            if (subscription->IsLive()) {
                subscription->handler(event);
            }
        } catch (const std::exception& error) {
            Log::Error("An event handler failed: {}", error.what());
        }
    }
}

}  // namespace kelvario
