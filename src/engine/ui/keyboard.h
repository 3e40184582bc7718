#pragma once

#include <string_view>

#include "engine/core/signal.h"

// Typing, which goes to the text field that was tapped last. The window and the play driver feed it between frames.
namespace kelvario::Keyboard {

enum class Key { Backspace, Enter, Escape };

// Whether a text field is being edited.
bool IsWanted();
void Type(std::string_view utf8);
void Press(Key key);

// The keys that are pressed while no text field is being edited.
Signal<Key>& OnSpareKey();

}  // namespace kelvario::Keyboard
