#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace kelvario {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class SceneObject;

// Starts tweens. A target may be given as a handle, a pointer or a reference, and is the tween's owner; an empty
// target gives an empty tween. The last argument is the duration in seconds.
namespace Tweens {

using Target = Handle<SceneObject>;

// In world units.
Tween Move(const Target& object, Vec2 to, float seconds);
Tween MoveX(const Target& object, float to, float seconds);
Tween MoveY(const Target& object, float to, float seconds);
Tween LocalMove(const Target& object, Vec2 to, float seconds);
Tween LocalMoveX(const Target& object, float to, float seconds);
Tween LocalMoveY(const Target& object, float to, float seconds);
Tween AnchoredMove(const Target& object, Vec2 to, float seconds);
Tween AnchoredMoveX(const Target& object, float to, float seconds);
Tween AnchoredMoveY(const Target& object, float to, float seconds);

// From where the object is, in straight lines through the points, evenly by distance.
Tween Path(const Target& object, std::vector<Vec2> worldPoints, float seconds);
Tween LocalPath(const Target& object, std::vector<Vec2> points, float seconds);

Tween Scale(const Target& object, Vec2 to, float seconds);
Tween Scale(const Target& object, float to, float seconds);
Tween ScaleX(const Target& object, float to, float seconds);
Tween ScaleY(const Target& object, float to, float seconds);
// To exactly that angle, so 720 is two turns.
Tween Rotate(const Target& object, float degrees, float seconds);
Tween RotateShortestWay(const Target& object, float degrees, float seconds);
Tween SizeDelta(const Target& object, Vec2 to, float seconds);

Tween Fade(const Handle<Graphic>& graphic, float alpha, float seconds);
Tween Fade(const Handle<CanvasGroup>& group, float alpha, float seconds);
Tween Tint(const Handle<Graphic>& graphic, Color to, float seconds);
Tween Fill(const Handle<Image>& image, float amount, float seconds);
Tween MaterialFloat(Owner owner, std::shared_ptr<Material> material, std::string name, float to, float seconds);

// A number of any kind. The last step gives exactly `to`.
Tween Value(Owner owner, double from, double to, float seconds, std::function<void(double)> show);
// The same from whatever `read` gives when the tween begins.
Tween ValueFrom(Owner owner, std::function<double()> read, double to, float seconds, std::function<void(double)> show);

// Kills the tweens and sequences with this owner, but not those inside a sequence of another. An object and its
// components are different owners.
void KillAll(const Owner& owner, bool complete = false);
int AliveCount();

}  // namespace Tweens
}  // namespace kelvario
