#pragma once

#include <memory>

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class EventActivity;
class Image;
class Text;

// The event's page while the player has not come far enough to join: what it takes to unlock it.
class EventLockView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    Handle<Button> _btnExit;
    Handle<Text> _txtTitle;
    Handle<Text> _txtTip;
    Handle<Image> _imgDraw;
    std::shared_ptr<EventActivity> _eventActivity;
};

}  // namespace kelvario
