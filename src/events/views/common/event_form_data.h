#pragma once

#include <any>
#include <memory>

namespace kelvario {

class EventActivity;

// The live event that one of its pages was opened with; empty when the page was given anything else.
std::shared_ptr<EventActivity> EventActivityOf(const std::any& userData);

}  // namespace kelvario
