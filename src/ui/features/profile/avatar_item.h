#pragma once

#include "engine/scene/component.h"

namespace kelvario {

class Image;
class Toggle;
class ToggleGroup;

// One cell of the profile's avatar grid. A locked one tells how it is won.
class AvatarItem final : public Component {
public:
    static void ShowAvatar(const Handle<Image>& image, int avatarId, bool isLocked = false);

    void Init(int avatarIndex, ToggleGroup& toggleGroup);
    void Bind(Fields& fields) override;

private:
    void SetUI();
    void SetSelection(bool isSelect);
    void OnSelected(bool isOn);
    void OnLockedTapped(bool);

    Handle<Toggle> _togAvatar;
    Handle<Image> _imgAvatar;
    Handle<SceneObject> _goSelecting;
    Handle<SceneObject> _goSelected;
    int _avatarIndex = 1;
};

}  // namespace kelvario
