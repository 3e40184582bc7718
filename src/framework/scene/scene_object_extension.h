#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

class Graphic;
class ParticleEffect;

// Small conveniences for scene objects that the screens use all the time.
namespace SceneObjectExtension {

// These do nothing when the object or component is gone.
void SetActiveSafe(const Handle<SceneObject>& object, bool active);
void SetActiveSafe(const Handle<Component>& component, bool active);

// The object and all its descendants, active or not, each parent before its children.
std::vector<SceneObject*> GetWholeChild(SceneObject& transform);

// "Canvas/Item/Icon".
std::string GetTransformPath(const SceneObject& transform);

// Keeps red, green and blue.
void SetTransparency(Graphic& image, float value);

// Fades the particle effect and every one below it to that alpha.
void DoFade(ParticleEffect& particleSystem, float value, float time);

// Any element of the list, or the default value of an empty one.
template <typename T>
T Random(const std::vector<T>& list) {
    if (list.size() <= 1) {
        return list.empty() ? T() : list.front();
    }
    return kelvario::Random::Pick(list);
}

// Between the two values, in either order. The larger integer is never drawn unless both are equal.
float Random(Vec2 bounds);
int Random(int first, int second);

// 32 lower-case hexadecimal digits. Throws when the file cannot be read.
std::string CalculateFileMd5(const std::string& path);

}  // namespace SceneObjectExtension

using SceneObjectExtension::SetActiveSafe;

}  // namespace kelvario
