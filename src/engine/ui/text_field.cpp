/*
 * Edits a line of text with a blinking caret. The Focus in RunState names the one field being
 * edited, and IsEditing compares against it, so beginning and ending an edit mean changing that
 * handle. Typing, deleting and cancelling go through SetText, which redraws before it tells the
 * listeners.
 */
#include "engine/ui/text_field.h"

#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"

namespace kelvario {
namespace {

constexpr float kCaretWidth = 4.0f;
constexpr double kBlinkSeconds = 0.5;

// Holds a paste or a stuck key to something that can be drawn and saved.
constexpr std::size_t kLongestText = 256;

struct Focus {
    Handle<TextField> field;
};

// Where the text ends, measured from its rectangle's left edge.
float EndOfText(const Text& label) {
    // With room for 200 and text 80 wide, the end is at 80, 140 or 200 for left, center and right.
    // Longer text counts as filling the room, which keeps the end within the rectangle.
    const float room = label.Object().Width();
    const float width = std::min(label.PreferredSize(kHorizontal), room);
    switch (label.Alignment()) {
        case TextAlign::Left:
            return width;
        case TextAlign::Center:
            return (room + width) / 2.0f;
        case TextAlign::Right:
            break;
    }
    return room;
}

}  // namespace

KV_REGISTER_COMPONENT(TextField);

void TextField::SetText(std::string_view text) {
    if (m_Text != text) {
        m_Text = std::string(text);
        ShowText();
        onValueChanged.Emit(std::string(m_Text));
    }
}

void TextField::BeginEditing() {
    if (IsEditing() || !IsActiveAndEnabled()) {
        return;
    }
    // The field that had the focus must end its edit, and report it, before the handle is
    // overwritten.
    EndEditingOutside(nullptr);
    RunState<Focus>().field = this;
    m_TextBeforeEdit = m_Text;
    ShowText();
    StartRoutine(BlinkCaret());
}

void TextField::EndEditing() {
    if (IsEditing()) {
        // Cleared first, so ShowText hides the caret and a listener may begin a new edit.
        RunState<Focus>().field = nullptr;
        StopAllRoutines();
        ShowText();
        onEndEdit.Emit(std::string(m_Text));
    }
}

void TextField::CancelEditing() {
    if (IsEditing()) {
        // Done while still editing, so onEndEdit carries the old text.
        SetText(m_TextBeforeEdit);
        EndEditing();
    }
}

void TextField::Type(std::string_view utf8) {
    std::string typed(utf8);
    // Drops control characters such as line breaks from a paste. The bytes of longer UTF-8
    // characters are 128 or more and stay, which is why they are compared as unsigned.
    std::erase_if(typed, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; });
    const std::size_t limit = m_CharacterLimit > 0 ? static_cast<std::size_t>(m_CharacterLimit) : kLongestText;
    // SetText ignores the limit, so the text may be longer already. The inner minimum then gives a
    // room of 0 where the unsigned subtraction would wrap around.
    const std::size_t room = limit - std::min(limit, Strings::CountCharacters(m_Text));
    SetText(m_Text + std::string(Strings::FirstCharacters(typed, room)));
}

void TextField::DeleteLastCharacter() {
    if (const std::size_t count = Strings::CountCharacters(m_Text); count > 0) {
        SetText(Strings::FirstCharacters(m_Text, count - 1));
    }
}

TextField* TextField::Edited() {
    return RunState<Focus>().field.Get();
}

void TextField::EndEditingOutside(const SceneObject* pressed) {
    TextField* field = Edited();
    if (field && !(pressed && pressed->IsBelow(field->Object()))) {
        field->EndEditing();
    }
}

void TextField::Bind(Fields& fields) {
    Control::Bind(fields);
    fields("label", m_Label);
    fields("limit", m_CharacterLimit);
    fields.Optional("placeholder", m_Placeholder);
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        BeginEditing();
    }
}

void TextField::OnCreate() {
    m_Label->SetRichText(false);
    m_Label->SetWrap(false);
    m_Caret = SceneObject::Create("Caret", &m_Label->Object(), false);
    m_Caret->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    m_Caret->SetSize({kCaretWidth, m_Label->FontSize()});
    Image& bar = m_Caret->AddComponent<Image>();
    bar.SetSolid(true);
    bar.SetColor(m_Label->GetColor());
    ShowText();
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

Routine TextField::BlinkCaret() {
    for (;;) {
        co_await RealSeconds(kBlinkSeconds);
        // ShowText turns the caret on again after a change, whatever the phase of the blink.
        m_Caret->SetActive(!m_Caret->IsActiveSelf());
    }
}

void TextField::ShowText() {
    // Set before the caret is placed, because EndOfText measures the label.
    m_Label->SetText(m_Text);
    if (m_Placeholder) {
        m_Placeholder->SetActive(m_Text.empty() && !IsEditing());
    }
    if (m_Caret) {
        m_Caret->SetActive(IsEditing());
    }
    if (IsEditing()) {
        m_Caret->SetAnchoredPosition({EndOfText(*m_Label) + kCaretWidth, 0.0f});
    }
}

}  // namespace kelvario
