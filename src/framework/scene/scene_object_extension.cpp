/*
 * Thin helpers over scene objects, graphics, tweens, random numbers and file hashes. They keep no
 * state; what they add is the check for a lost handle, the ordering of bounds and the error for an
 * unreadable file.
 */
#include "framework/scene/scene_object_extension.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/platform/codecs.h"
#include "engine/render/particle_effect.h"
#include "engine/tween/tweens.h"
#include "framework/base/framework_error.h"

namespace kelvario::SceneObjectExtension {

void SetActiveSafe(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetActiveSafe(const Handle<Component>& component, bool active) {
    if (component) {
        component->Object().SetActive(active);
    }
}

std::vector<SceneObject*> GetWholeChild(SceneObject& transform) {
    return transform.Subtree();
}

std::string GetTransformPath(const SceneObject& transform) {
    return transform.Path();
}

void SetTransparency(Graphic& image, float value) {
    image.SetAlpha(value);
}

void DoFade(ParticleEffect& particleSystem, float value, float time) {
    // Every effect gets a tween of its own with the same alpha and time, and true brings in the
    // inactive ones.
    for (ParticleEffect* effect : particleSystem.Object().GetComponentsInChildren<ParticleEffect>(true)) {
        Tweens::Fade(Handle<Graphic>(effect), value, time).SetEase(Ease::InOutSine);
    }
}

float Random(Vec2 bounds) {
    return kelvario::Random::Range(std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y));
}

int Random(int first, int second) {
    // Sorted first, so Random(7, 3) and Random(3, 7) both ask for Range(3, 7).
    return kelvario::Random::Range(std::min(first, second), std::max(first, second));
}

std::string CalculateFileMd5(const std::string& path) {
    const auto bytes = Files::Read(path);
    // Tests whether the read succeeded, not whether there are bytes, so an empty file is still
    // hashed.
    if (!bytes) {
        throw FrameworkError("{} cannot be read.", path);
    }
    return Digest::Md5Hex(*bytes);
}

}  // namespace kelvario::SceneObjectExtension
