/*
 * Shows the options as rows that are copied from the item on each opening and destroyed on
 * closing. A tap on a row closes the list and passes the row's index to SetValue, which updates
 * the caption and emits onValueChanged if the choice is a new one.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Rows that are still open carry indices into the old options, so they go first.
    CloseList();
    m_Options = std::move(options);
    // Set directly and not through SetValue, so new options emit no signal.
    m_Value = 0;
    m_Caption->SetText(SelectedText());
}

void Dropdown::SetValue(int index) {
    // The range is tested before the exchange, so with three options -1 and 3 leave m_Value as it
    // was.
    if (index >= 0 && index < std::ssize(m_Options) && std::exchange(m_Value, index) != index) {
        m_Caption->SetText(SelectedText());
        onValueChanged.Emit(index);
    }
}

std::string Dropdown::SelectedText() const {
    return m_Options.empty() ? std::string() : m_Options[static_cast<std::size_t>(m_Value)];
}

void Dropdown::Bind(Fields& fields) {
    Control::Bind(fields);
    fields("caption", m_Caption);
    fields("list", m_List);
    fields("item", m_Item);
    if (!m_Item->GetComponent<Button>() || !m_Item->GetComponentInChildren<Text>(true)) {
        fields.Element().Fail("the item needs a button and a text");
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // Tested before IsInteractable, so an open list can still be closed after the control was
    // turned off.
    if (m_List->IsActiveSelf()) {
        CloseList();
    } else if (IsInteractable()) {
        OpenList();
    }
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    CloseList();
}

void Dropdown::OpenList() {
    for (const std::string& option : m_Options) {
        SceneObject& row = Instantiate(*m_Item, m_Item->Parent());
        row.SetName(option);
        row.SetActive(true);
        row.GetComponentInChildren<Text>(true)->SetText(option);
        // The size is read before this row is appended, so the first row captures 0 and the second
        // 1.
        row.GetComponent<Button>()->onClick.Connect(this, [this, index = static_cast<int>(m_Rows.size())] {
            CloseList();
            SetValue(index);
        });
        m_Rows.emplace_back(row);
    }
    m_List->SetActive(true);
}

void Dropdown::CloseList() {
    for (const Handle<SceneObject>& row : std::exchange(m_Rows, {})) {
        if (row) {
            row->Destroy();
        }
    }
    m_List->SetActive(false);
}

}  // namespace kelvario
