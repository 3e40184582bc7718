#pragma once

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;

// The developers' panel. It only closes itself; each of its widgets talks to the game on its own.
class DebugView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;

    Handle<Button> closeBtn;
};

}  // namespace kelvario
