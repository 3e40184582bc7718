#pragma once

#include "engine/scene/component.h"
#include "util/event_subscriber.h"

namespace kelvario {

class Button;
class Text;

// The chest button of the main screen. It shows the chest that opens next and how many are waiting, and hides while
// there is none.
class ChestHandler final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void Refresh();

    Handle<Button> btnChest;
    Handle<Text> txtCount;
    EventSubscriber m_Events;
};

}  // namespace kelvario
