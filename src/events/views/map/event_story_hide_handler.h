#pragma once

#include "engine/scene/component.h"
#include "util/event_subscriber.h"

namespace kelvario {

struct StoryMaskEventArgs;

// A decoration of an event studio that steps aside while a story's mask is up, and comes back when it ends. Placed by
// a map's <Decoration hiddenDuringStories="true"/>.
class EventStoryHideHandler final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override { m_Events.UnSubscribeAll(); }

    void OnStoryMask(const StoryMaskEventArgs& event);

    EventSubscriber m_Events;
};

}  // namespace kelvario
