/*
 * Passes subscriptions on to the event component and keeps a list of them, which the destructor
 * and Clear work off through UnSubscribeAll.
 */
#include "util/event_subscriber.h"

#include <algorithm>

#include "framework/base/framework.h"
#include "framework/base/framework_error.h"
#include "framework/event/event_component.h"

namespace kelvario {

EventSubscriber::~EventSubscriber() {
    UnSubscribeAll();
}

Pooled<EventSubscriber> EventSubscriber::Create(const void* owner) {
    auto subscriber = ReferencePool::Acquire<EventSubscriber>();
    subscriber->m_Owner = owner;
    return subscriber;
}

void EventSubscriber::Subscribe(int id, const EventHandler& handler) {
    m_Events = &Framework::Require<EventComponent>();
    m_Events->Subscribe(id, handler);
    // Noted only after the component has accepted it, so a subscription that throws leaves no
    // entry behind.
    dicEventHandler.emplace_back(id, handler);
}

void EventSubscriber::Unsubscribe(int id, const EventHandler& handler) {
    if (std::erase(dicEventHandler, std::pair(id, handler)) == 0) {
        throw FrameworkError("Event '{0}' not exists specified handler.", id);
    }
    // The handle is empty once the component has gone, and then only the own list needs updating.
    if (m_Events) {
        m_Events->Unsubscribe(id, handler);
    }
}

bool EventSubscriber::HasEvent(int id, const EventHandler& handler) const {
    const EventComponent* events = Framework::GetComponent<EventComponent>();
    return events && events->HasEvent(id, handler);
}

void EventSubscriber::UnSubscribeAll() {
    // The list is emptied before the first call, so nothing that happens during the loop can alter
    // what it walks.
    for (const auto& [id, handler] : std::exchange(dicEventHandler, {})) {
        if (m_Events) {
            m_Events->Unsubscribe(id, handler);
        }
    }
}

void EventSubscriber::Clear() {
    UnSubscribeAll();
    m_Owner = nullptr;
}

}  // namespace kelvario
