/*
 * Flips an on or off state at a click and shows it by switching two optional objects. Both public
 * setters lead to Set, which has the group switch its other toggles off before this one reports.
 * Those go through Set as well.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Toggle);
KV_REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group) {
        // Empty handles left by destroyed toggles are dropped along the way.
        std::erase_if(m_Group->m_Toggles, [this](const Handle<Toggle>& each) { return !each || each == this; });
    }
    m_Group = group;
    if (group) {
        group->m_Toggles.emplace_back(this);
    }
}

void Toggle::Bind(Fields& fields) {
    Control::Bind(fields);
    fields("on", m_IsOn);
    fields.Optional("shown-when-on", m_ShownWhenOn);
    fields.Optional("shown-when-off", m_ShownWhenOff);
    Handle<ToggleGroup> group;
    fields.Optional("group", group);
    SetGroup(group.Get());
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    if (m_IsOn && m_Group && !m_Group->AllowsSwitchOff()) {
        onValueChanged.Emit(true);
    } else {
        SetOn(!m_IsOn);
    }
}

void Toggle::Set(bool on, bool notify) {
    // The state changes before listeners run, so a nested call with the same value ends here.
    if (std::exchange(m_IsOn, on) == on) {
        return;
    }
    if (on && m_Group) {
        m_Group->SwitchOthersOff(this, notify);
    }
    ShowState();
    // A listener of the toggle that went off may have switched this one back already.
    if (notify && m_IsOn == on) {
        onValueChanged.Emit(on);
    }
}

void Toggle::ShowState() {
    if (m_ShownWhenOn) {
        m_ShownWhenOn->SetActive(m_IsOn);
    }
    if (m_ShownWhenOff) {
        m_ShownWhenOff->SetActive(!m_IsOn);
    }
}

void ToggleGroup::Bind(Fields& fields) {
    fields("allow-switch-off", m_AllowsSwitchOff);
}

void ToggleGroup::SwitchOthersOff(const Toggle* kept, bool notify) {
    // Walks a copy, since a listener may move a toggle into or out of the group.
    for (const Handle<Toggle>& toggle : std::vector(m_Toggles)) {
        if (toggle && toggle != kept) {
            toggle->Set(false, notify);
        }
    }
}

}  // namespace kelvario
