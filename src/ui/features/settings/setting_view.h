#pragma once

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class Text;
class Toggle;

// The player's own page: avatar and name, the two sound switches, the way to the room, and a feedback mail.
class SettingView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void SetUi();
    void SetMusicUi(bool isOn);
    void SetSoundUi(bool isOn);
    static void Feedback();
    static std::string EmailBody();

    Handle<Button> closeBtn;
    Handle<Button> _btnSpace;
    Handle<Button> _btnEdit;
    Handle<Button> _btnFeedback;
    Handle<Toggle> musicTog;
    Handle<Image> musicImg;
    Handle<Toggle> soundTog;
    Handle<Image> soundImg;
    Handle<Image> _imgAvatar;
    Handle<Text> _txtInfo;
    Handle<Text> _txtName;
    Handle<SceneObject> _objSpaceTip;
};

}  // namespace kelvario
