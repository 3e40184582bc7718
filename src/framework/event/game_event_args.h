#pragma once

#include <utility>

#include "framework/base/type_info.h"
#include "framework/pool/reference_pool.h"

namespace kelvario {

// What every event has: the id it is delivered under and the object that raised it. A handler must not keep an
// event, because it goes back to the reference pool after delivery.
class GameEventArgs {
public:
    int Id() const { return m_Id; }

    // The id of the event's class. It differs from Id() only where one class serves several ids.
    int ClassId() const { return m_ClassId; }

    // For comparison only: the sender of a queued event may be gone by now.
    const void* Sender() const { return m_Sender; }

protected:
    explicit GameEventArgs(int classId) : m_Id(classId), m_ClassId(classId) {}

    void SetId(int id) { m_Id = id; }

private:
    friend class EventComponent;

    int m_Id;
    int m_ClassId;
    const void* m_Sender = nullptr;
};

// Makes an event of a plain struct:
//
//     struct DoUpgradeEventArgs : GameEvent<DoUpgradeEventArgs> {
//         int ItemId{};
//     };
//     events.Fire(this, DoUpgradeEventArgs::Create(itemId));
template <typename Event>
class GameEvent : public GameEventArgs {
public:
    static inline const int EventId = TypeHash(typeid(Event));

    GameEvent() : GameEventArgs(EventId) {}

    // Fills the fields in the order of their declaration. Those left out keep their defaults.
    template <typename... Payload>
    static Pooled<Event> Create(Payload&&... payload) {
        Pooled<Event> event = ReferencePool::Acquire<Event>();
        if constexpr (sizeof...(Payload) > 0) {
            *event = Event{GameEvent(), std::forward<Payload>(payload)...};
        }
        return event;
    }

    void Clear() { static_cast<Event&>(*this) = Event(); }
};

}  // namespace kelvario
