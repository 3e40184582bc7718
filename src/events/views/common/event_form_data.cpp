/*
 * Unpacks the event from a page's untyped open data; the closing form still returns the empty
 * pointer, so its caller must check it and stop.
 */
#include "events/views/common/event_form_data.h"

#include "engine/core/log.h"
#include "events/event_activity.h"
#include "ui/game_form.h"

namespace kelvario {

std::shared_ptr<EventActivity> EventActivityOf(const std::any& userData) {
    // The pointer form of any_cast yields null instead of throwing, and it wants the exact type: a
    // shared_ptr to a base class is refused.
    const auto* activity = std::any_cast<std::shared_ptr<EventActivity>>(&userData);
    return activity ? *activity : nullptr;
}

std::shared_ptr<EventActivity> EventActivityOrClose(GameForm& page, const std::any& userData) {
    std::shared_ptr<EventActivity> activity = EventActivityOf(userData);
    if (!activity) {
        Log::Warning("event activity data lost!");
        page.Close();
    }
    return activity;
}

}  // namespace kelvario
