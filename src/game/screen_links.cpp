#include "game/screen_links.h"

#include "engine/core/run_state.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

ScreenLinks& Screens() {
    return RunState<ScreenLinks>();
}

Vec2 WorldPositionOf(const Handle<SceneObject>& anchor) {
    return anchor ? anchor->WorldPosition() : Vec2();
}

}  // namespace kelvario
