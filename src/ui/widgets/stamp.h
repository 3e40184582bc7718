#pragma once

#include "engine/tween/tween.h"

namespace kelvario {

class SceneObject;

// Pops a tick or a seal in from nothing, a little too large at first.
Sequence Stamp(SceneObject& mark);

}  // namespace kelvario
