#pragma once

#include "engine/scene/component.h"

namespace kelvario {

class Image;
class Text;

// One reward of the enter page: its icon, how many, and a tick once it is won.
class EventRewardItem final : public Component {
public:
    void Init(int id, int count, int eventId, bool isFinish);

    void Bind(Fields& fields) override;

private:
    Handle<Image> _imgIcon;
    Handle<SceneObject> _objFinish;
    Handle<Text> _txtCount;
};

}  // namespace kelvario
