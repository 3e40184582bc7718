#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kelvario {

// Sweeps a bar of light across its object, pauses, and begins again. With play="true" it needs no call from code.
class FlashAnim final : public Component {
public:
    void CreateAnimation();
    // These also show and hide the object.
    void Play();
    void Stop();

    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    Handle<SceneObject> m_RTFLine;
    float MoveTime = 2;
    float EndX = 0;
    bool m_PlaysAtStart = false;
    TweenSlot m_Sweep;
};

}  // namespace kelvario
