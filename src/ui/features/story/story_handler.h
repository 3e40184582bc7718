#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kelvario {

// Watches for a story that is due and plays it: the main screen's four sides slide away, the story screen opens over
// the studio, and when it is done the story counts as seen and the sides come back.
class StoryHandler final : public Component {
public:
    void EnterStoryMode();
    // Called by the story screen when its last line has gone.
    void LeaveStoryMode();

    void Bind(Fields& fields) override;

private:
    void Update() override;
    void OnDestroy() override;
    static bool IsCalm();
    void SlideBarsOut();

    Handle<SceneObject> _tsfTopUI;
    Handle<SceneObject> _tsfBottomUI;
    Handle<SceneObject> _tsfLeftUI;
    Handle<SceneObject> _tsfRightUI;
    // Built once and played forwards and backwards from then on.
    Tween _sequence;
};

}  // namespace kelvario
