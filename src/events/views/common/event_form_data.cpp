#include "events/views/common/event_form_data.h"

#include "events/event_activity.h"

namespace kelvario {

std::shared_ptr<EventActivity> EventActivityOf(const std::any& userData) {
    const auto* activity = std::any_cast<std::shared_ptr<EventActivity>>(&userData);
    return activity ? *activity : nullptr;
}

}  // namespace kelvario
