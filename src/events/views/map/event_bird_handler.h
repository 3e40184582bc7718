#pragma once

#include "engine/scene/component.h"
#include "util/event_subscriber.h"

namespace kelvario {

// A decoration of an event studio that keeps its place only until the player buys a certain item: the crow flies off
// when the coffin arrives. Placed by a map's <Decoration hidesAfterItem="..."/>.
class EventBirdHandler final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override { m_Events.UnSubscribeAll(); }

    void Refresh();
    void OnWorldMayHaveChanged();

    int upgradeItemId = 0;
    EventSubscriber m_Events;
};

}  // namespace kelvario
