#pragma once

#include <any>
#include <memory>

namespace kelvario {

class EventActivity;
class GameForm;

// The live event that one of its pages was opened with; empty when the page was given anything else.
std::shared_ptr<EventActivity> EventActivityOf(const std::any& userData);

// The same for a page that has nothing to show without it: when it is empty, that is logged and the page closes.
std::shared_ptr<EventActivity> EventActivityOrClose(GameForm& page, const std::any& userData);

}  // namespace kelvario
