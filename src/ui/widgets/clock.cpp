/*
 * Runs the clock's animation by enabling its animator, which starts out disabled.
 */
#include "ui/widgets/clock.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"

namespace kelvario {
namespace {

constexpr std::string_view kTickingState = "shizhong";

}  // namespace

KV_REGISTER_COMPONENT(Clock);

void Clock::Bind(Fields& fields) {
    KV_FIELD(fields, animClock);
}

void Clock::OnCreate() {
    animClock->SetEnabled(false);
}

void Clock::Play() {
    // OnCreate and Stop leave the animator disabled, so it is enabled before the state starts.
    animClock->SetEnabled(true);
    animClock->Play(kTickingState);
}

void Clock::Stop() {
    animClock->SetEnabled(false);
}

}  // namespace kelvario
