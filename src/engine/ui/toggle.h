#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace kelvario {

class ToggleGroup;

// A control that is on or off. Template attributes: on, group, and the objects shown-when-on and shown-when-off.
class Toggle : public Control {
public:
    // In a group, the toggle that goes off reports before the one that goes on.
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* group);

    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override { ShowState(); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool m_IsOn = false;
    Handle<ToggleGroup> m_Group;
    Handle<SceneObject> m_ShownWhenOn;
    Handle<SceneObject> m_ShownWhenOff;
};

// Toggles of which at most one is on. Unless allow-switch-off is set, a tap on that one only has it report
// being on once more.
class ToggleGroup final : public Component {
public:
    bool AllowsSwitchOff() const { return m_AllowsSwitchOff; }
    void SetAllOff() { SwitchOthersOff(nullptr, true); }

    void Bind(Fields& fields) override;

private:
    friend class Toggle;
    void SwitchOthersOff(const Toggle* kept, bool notify);

    bool m_AllowsSwitchOff = false;
    std::vector<Handle<Toggle>> m_Toggles;
};

}  // namespace kelvario
