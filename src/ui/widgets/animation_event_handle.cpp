/*
 * Connects to the animator's events when the object is created and passes those named
 * "AnimationCall" on as a signal; without an animator it stays silent.
 */
#include "ui/widgets/animation_event_handle.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace kelvario {

KV_REGISTER_COMPONENT(AnimationEventHandle);

void AnimationEventHandle::OnCreate() {
    if (Animator* animator = Object().GetComponent<Animator>()) {
        animator->onEvent.Connect(this, [this](const std::string& call, const std::string& argument) {
            if (call == "AnimationCall") {
                AnimationCall(argument);
            }
        });
    }
}

}  // namespace kelvario
