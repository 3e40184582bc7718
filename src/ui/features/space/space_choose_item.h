#pragma once

#include "engine/scene/component.h"

namespace kelvario {

class Image;
class Toggle;
class ToggleGroup;

// One level on the room editor's bar: its icon, whether it is owned, in use or new, and the toggle that previews it.
class SpaceChooseItem final : public Component {
public:
    void Init(int id, int level, ToggleGroup* group, bool isOn);
    void SetUI();

    Toggle* toggle() const;
    int level() const { return _level; }

    void Bind(Fields& fields) override;

private:
    void ShowSelected(bool isOn);

    Handle<Image> _imgIcon;
    Handle<Image> _imgBg;
    Handle<SceneObject> _objSelected;
    Handle<SceneObject> _objTip;
    Handle<Toggle> _toggle;

    int _id = 0;
    int _level = 0;
};

}  // namespace kelvario
