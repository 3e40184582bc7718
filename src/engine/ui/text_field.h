#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace kelvario {

class Text;

// One line of typed text, drawn literally in its `label`. A tap begins the edit; Enter, a press elsewhere or hiding the
// field ends it, and Escape ends it with the old text. Other template attributes: placeholder (an object shown while it
// is empty), limit (in characters; it holds for typing only).
class TextField : public Control {
public:
    TextField() : Control(0.0f) {}

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }

    bool IsEditing() const { return Edited() == this; }
    void BeginEditing();
    void EndEditing();
    void CancelEditing();
    void Type(std::string_view utf8);
    void DeleteLastCharacter();

    // The field that the keyboard goes to, or null.
    static TextField* Edited();
    static void EndEditingOutside(const SceneObject* pressed);

    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine BlinkCaret();
    void ShowText();

    std::string m_Text;
    std::string m_TextBeforeEdit;
    int m_CharacterLimit = 0;
    Handle<Text> m_Label;
    Handle<SceneObject> m_Placeholder;
    Handle<SceneObject> m_Caret;
};

}  // namespace kelvario
