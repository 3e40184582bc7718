/*
 * Holds the scene references and callbacks of the profile form, whose avatar cells are copied from
 * a template at each opening instead of standing ready in the scene.
 */
#pragma once

#include "ui/game_form_ex.h"

namespace kelvario {

class Button;
class Image;
class ScrollView;
class TextField;
class ToggleGroup;

// The profile, where the player types a name and picks an avatar. Both stay on this machine.
class UserInfoView final : public GameFormEx {
public:
    void Bind(Fields& fields) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void SetUI();
    void GenerateAvatarList();
    void OnAvatarChanged();
    void OnNameEntered(const std::string& text);
    void CheckScroll();

    Handle<SceneObject> _objUpLine;
    Handle<SceneObject> _objDownLine;
    Handle<Image> _imgAvatar;
    Handle<TextField> _txtInputField;
    Handle<SceneObject> _templateAvatarItem;
    Handle<ToggleGroup> _togGroup;
    Handle<SceneObject> _rtfAvatarContainer;
    Handle<Button> _btnClose;
    Handle<Button> _btnOk;
    Handle<ScrollView> _scroll;
    // The name shown on opening, or the last one accepted since. An edit that ends with the same
    // text is neither checked nor saved.
    std::string _nameCache;
};

}  // namespace kelvario
