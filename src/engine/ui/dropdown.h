#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace kelvario {

class Text;

// A choice among a few texts. `caption` shows the chosen one. A tap shows the hidden `list` object and fills it with
// copies of `item`, a hidden button with a text somewhere in it; the list's own layout places them.
class Dropdown final : public Control {
public:
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return m_Options; }

    // Chooses the first.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return m_Value; }
    void SetValue(int index);

    // Empty without options.
    std::string SelectedText() const;

    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void OpenList();
    void CloseList();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Handle<Text> m_Caption;
    Handle<SceneObject> m_List;
    Handle<SceneObject> m_Item;
    std::vector<Handle<SceneObject>> m_Rows;
};

}  // namespace kelvario
