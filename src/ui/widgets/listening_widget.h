#pragma once

#include "engine/scene/component.h"
#include "util/event_subscriber.h"

namespace kelvario {

// A part of a screen that is no form of its own. It hears game events while it is enabled.
class ListeningWidget : public Component {
protected:
    // Called each time the widget is enabled.
    virtual void Listen(EventSubscriber& events) = 0;

    void OnEnable() override { Listen(m_Events); }
    void OnDisable() override { m_Events.UnSubscribeAll(); }

private:
    EventSubscriber m_Events;
};

}  // namespace kelvario
