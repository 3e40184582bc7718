#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

// Pops the viewers' emojis up over the studio every few seconds, except during a story.
class EmojiHandler final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override { DrawInterval(); }
    void Update() override;
    void DrawInterval();
    void Pop() const;

    Vec2 localPosMap1{-100, -58};
    Vec2 localPosMap2{250, -243};  // on all other maps
    Vec2 intervalRange{1, 10};     // whole seconds, both ends included

    float m_Interval = 0;
    float m_Duration = 0;
};

}  // namespace kelvario
