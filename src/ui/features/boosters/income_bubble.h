#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kelvario {

class Text;

enum class BubbleType { Idle = 0, Tap = 1, Energy = 2 };

// The speech bubble that pops over a booster icon to call the player: it swells in, wobbles a while and shrinks away.
class IncomeBubble final : public Component {
public:
    // One of the type's texts at random; empty, with an error, for a type that has none.
    static std::string GetBubbleInfo(BubbleType type);

    // `onComplete` runs once the bubble has gone again.
    void ShowBubble(BubbleType type, std::function<void()> onComplete);

    void Bind(Fields& fields) override;

private:
    Handle<SceneObject> _bubbleTra;
    Handle<Text> _bubbleTxt;
    TweenSlot m_Swell;
    TweenSlot m_Wobble;
    TweenSlot m_Shrink;
};

}  // namespace kelvario
