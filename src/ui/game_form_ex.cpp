/*
 * Keeps a screen's event handlers in one pooled subscriber, made by the first Subscribe and given
 * up on close. Without a subscriber, unsubscribing does nothing and HasEvent is false; a form that
 * subscribes again after a close gets a new one.
 */
#include "ui/game_form_ex.h"

#include <exception>

#include "engine/core/log.h"
#include "util/sound/enum_sound.h"
#include "util/sound/sound_extension.h"

namespace kelvario {

void GameFormEx::Subscribe(int id, const EventHandler& handler) {
    if (!eventSubscriber) {
        eventSubscriber = EventSubscriber::Create(this);
    }
    try {
        eventSubscriber->Subscribe(id, handler);
    } catch (const std::exception&) {
        Log::Error("Subscribe duplicate handler:{}", id);
        throw;
    }
}

void GameFormEx::Unsubscribe(int id, const EventHandler& handler) {
    if (eventSubscriber) {
        eventSubscriber->Unsubscribe(id, handler);
    }
}

bool GameFormEx::HasEvent(int id, const EventHandler& handler) const {
    return eventSubscriber && eventSubscriber->HasEvent(id, handler);
}

void GameFormEx::UnSubscribeAll() {
    if (eventSubscriber) {
        eventSubscriber->UnSubscribeAll();
    }
}

void GameFormEx::PlayOpenSound() {
    SoundExtension::PlaySoundRandom({EnumSound::OpenUI1, EnumSound::OpenUI2});
}

void GameFormEx::OnClose(bool isShutdown, const std::any& userData) {
    GameForm::OnClose(isShutdown, userData);
    // The handlers are taken off before the subscriber is given up, so that none stays subscribed
    // through it.
    UnSubscribeAll();
    eventSubscriber.reset();
}

}  // namespace kelvario
