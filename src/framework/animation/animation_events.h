#pragma once

#include <any>
#include <utility>

#include "framework/event/game_event_args.h"

namespace kelvario {

// Any effect has ended.
struct AnimationCompleteEventArgs : GameEvent<AnimationCompleteEventArgs> {
    int SerialId{};
    std::any UserData{};
};

// An effect of one class has ended. It is delivered under the id of that class, TypeHash(typeid(Effect)), so a listener
// subscribes by id and hears of that kind of effect only.
class SingleAnimationCompletedEvent : public GameEvent<SingleAnimationCompletedEvent> {
public:
    static Pooled<SingleAnimationCompletedEvent> Create(int eventId, std::any userData) {
        auto event = GameEvent::Create();
        event->SetId(eventId);
        event->UserData = std::move(userData);
        return event;
    }

    std::any UserData;
};

}  // namespace kelvario
