#pragma once

#include "engine/core/math.h"

namespace kelvario {

class SceneObject;

// The object drawn topmost among those that take the pointer at this place of the canvas, or null. An object takes it
// inside its rectangle when it has a graphic marked as a raycast target, or a press or drag handler.
SceneObject* HitTest(Vec2 position);

}  // namespace kelvario
