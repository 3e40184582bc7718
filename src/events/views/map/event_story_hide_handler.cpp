/*
 * Sets its object's visibility from each story mask event. It stays subscribed while hidden,
 * because the ending event must still reach it.
 */
#include "events/views/map/event_story_hide_handler.h"

#include "engine/scene/scene_object.h"
#include "game/game_events.h"

namespace kelvario {

KV_REGISTER_COMPONENT(EventStoryHideHandler);

void EventStoryHideHandler::OnCreate() {
    m_Events.Subscribe(this, &EventStoryHideHandler::OnStoryMask);
}

void EventStoryHideHandler::OnStoryMask(const StoryMaskEventArgs& event) {
    Object().SetActive(event.isEnd);
}

}  // namespace kelvario
