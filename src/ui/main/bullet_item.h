#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kelvario {

class CanvasGroup;
class Text;

// One bubble of the viewers' chat.
class BulletItem final : public Component {
public:
    // Leaves the bubble shrunk to nothing, for ShowItem to grow it.
    void SetItemInfo(std::string text);
    float GetItemHeight() const;
    void ShowItem(SceneObject& parent);
    // Makes room for a new bubble of that height. One that has faded enough goes back under `root`.
    void MoveItemAndReduceItemTransparency(SceneObject& root, float height);

    void Bind(Fields& fields) override;

private:
    Handle<Text> _txtBarrage;
    Handle<SceneObject> _uiRect;
    Handle<CanvasGroup> _canvasGroup;
};

}  // namespace kelvario
