#pragma once

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class Text;

// Offers the next map once every star of the current one is earned.
class MapUnlockView final : public GameFormEx {
public:
    // Grants the finished map's rewards and moves the player on.
    void Claim();
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    Handle<Text> nameTxt;
    Handle<Text> incomeTxt;
    Handle<SceneObject> desTra;
    Handle<Button> clickBtn;
    Handle<Button> closeBtn;
    Handle<Image> imgBg;
};

}  // namespace kelvario
