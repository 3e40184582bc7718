#pragma once

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;

// Asked in the event world before going home.
class EventExitView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    Handle<Button> _btnExit;
    Handle<Button> _btnStay;
    Handle<Button> _btnLeave;
};

// Shown in the event world once the event is over: both ways out lead home.
class EventEndView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void GoHome(std::string_view action);

    Handle<Button> _btnExit;
    Handle<Button> _btnLeave;
};

}  // namespace kelvario
