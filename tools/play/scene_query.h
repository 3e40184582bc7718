#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kelvario {

class SceneObject;
class Text;

// What a player would see on the screen and could put a finger on.
namespace SceneQuery {

// An object's path in which a later sibling of the same name is told apart as "Name[2]", "Name[3]" and so on.
std::string UniquePath(const SceneObject& object);

// The active objects whose unique path ends in these names, in the scene's order. A name without a number matches
// all its namesakes.
std::vector<SceneObject*> Match(std::string_view pathEnding);

// A place on the canvas where a press would reach this object, if there is one.
std::optional<Vec2> ReachablePoint(const SceneObject& object);

// Every object with a press handler that a tap would reach.
std::vector<SceneObject*> TapTargets();

// The texts below an object that are neither empty, hidden, faded out nor off the canvas.
std::vector<Text*> VisibleTexts(SceneObject& root);

// The names of the open forms, the lowest first.
std::vector<std::string> OpenForms();

}  // namespace SceneQuery
}  // namespace kelvario
