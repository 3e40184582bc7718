#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kelvario {

class Text;

enum class BubbleType { Idle = 0, Tap = 1, Energy = 2 };

// The speech bubble beside a booster or the energy badge: it pops up with a line that fits the booster, wobbles for
// a while and shrinks away.
class IncomeBubble final : public Component {
public:
    // A line of that kind, picked at random.
    static std::string GetBubbleInfo(BubbleType type);
    void ShowBubble(BubbleType type, std::function<void()> onComplete = {});

    void Bind(Fields& fields) override;

private:
    Handle<SceneObject> _bubbleTra;
    Handle<Text> _bubbleTxt;
};

}  // namespace kelvario
