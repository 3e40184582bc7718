/*
 * Puts the battery icon's animator in one of two looks by state name, then sets its bool to match
 * the look just played.
 */
#include "game/effects/battery.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"

namespace kelvario {

KV_REGISTER_COMPONENT(Battery);

void Battery::Bind(Fields& fields) {
    KV_FIELD(fields, animBattery);
}

void Battery::Init(bool isActive) {
    animBattery->Play(isActive ? "qiyou_huang_daiji" : "qiyou_bai_daiji");
    SetState(isActive);
}

void Battery::SetState(bool isActive) {
    animBattery->SetBool("IsActive", isActive);
}

}  // namespace kelvario
