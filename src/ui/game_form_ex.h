#pragma once

#include "ui/game_form.h"
#include "util/event_subscriber.h"

namespace kelvario {

// The base of every screen. What it subscribes to, as in `Subscribe(this, &ShopView::OnBullionChanged)`, it hears
// until its next close, whoever closes it.
class GameFormEx : public GameForm, public EventSubscriptions {
public:
    using EventSubscriptions::HasEvent;
    using EventSubscriptions::Subscribe;
    using EventSubscriptions::Unsubscribe;

    // Logs and throws for a handler that is subscribed already.
    void Subscribe(int id, const EventHandler& handler) final;
    void Unsubscribe(int id, const EventHandler& handler) final;
    bool HasEvent(int id, const EventHandler& handler) const final;
    void UnSubscribeAll();

    // One of the two opening sounds.
    void PlayOpenSound();

protected:
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    Pooled<EventSubscriber> eventSubscriber;
};

}  // namespace kelvario
