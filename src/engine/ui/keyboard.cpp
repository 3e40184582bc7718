/*
 * Routes typed text and keys to the text field being edited, which is looked up on each call.
 * Without one, text is dropped and keys go out through OnSpareKey.
 */
#include "engine/ui/keyboard.h"

#include "engine/core/run_state.h"
#include "engine/ui/text_field.h"

namespace kelvario::Keyboard {

bool IsWanted() {
    return TextField::Edited() != nullptr;
}

void Type(std::string_view utf8) {
    if (TextField* field = TextField::Edited()) {
        field->Type(utf8);
    }
}

Signal<Key>& OnSpareKey() {
    return RunState<Signal<Key>>();
}

void Press(Key key) {
    TextField* field = TextField::Edited();
    if (!field) {
        OnSpareKey().Emit(key);
        // A field that a listener begins to edit does not receive this same key.
        return;
    }
    switch (key) {
        case Key::Backspace:
            field->DeleteLastCharacter();
            break;
        case Key::Enter:
            field->EndEditing();
            break;
        case Key::Escape:
            field->CancelEditing();
            break;
    }
}

}  // namespace kelvario::Keyboard
