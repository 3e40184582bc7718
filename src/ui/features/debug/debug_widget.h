#pragma once

#include <functional>

#include "engine/core/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace kelvario {

// A tool on the debug panel. It connects its controls in OnEnable, and they let go when the panel is hidden.
class DebugWidget : public Component {
protected:
    void OnDisable() override { m_Shown.Renew(); }
    Owner WhileShown() const { return m_Shown; }

    void OnTap(const Handle<Button>& button, std::function<void()> action) const {
        button->onClick.Connect(m_Shown, std::move(action));
    }

    // Calls `action` when an edit ends in a finite number of that type, else `otherwise` if there is one.
    template <class Number>
    void OnNumber(const Handle<TextField>& input, std::function<void(Number)> action,
                  std::function<void()> otherwise = {}) const {
        input->onEndEdit.Connect(m_Shown, [action, otherwise](const std::string& text) {
            if (const auto number = Numbers::Parse<Number>(text); number && std::isfinite(*number)) {
                action(*number);
            } else if (otherwise) {
                otherwise();
            }
        });
    }

private:
    Lifetime m_Shown;
};

}  // namespace kelvario
