/*
 * Adds up real time as a phase from 0 to 1 and derives the pose from it and the rest pose taken in
 * OnCreate, so rounding errors can't pile up in the object.
 */
#include "ui/widgets/ambient_motion.h"

#include "engine/core/clocks.h"
#include "engine/scene/fields.h"

namespace kelvario {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

KV_REGISTER_COMPONENT(AmbientMotion);

void AmbientMotion::Bind(Fields& fields) {
    fields.Choice("kind", m_Kind,
                  {{"spin", Kind::Spin}, {"sway", Kind::Sway}, {"bob", Kind::Bob}, {"pulse", Kind::Pulse}});
    fields("amount", m_Amount);
    fields("period", m_Period);
    fields("phase", m_Phase);
    // Update divides by the period.
    if (m_Period <= 0) {
        fields.Element().FailOn("period");
    }
}

void AmbientMotion::OnCreate() {
    m_RestPosition = Object().AnchoredPosition();
    m_RestScale = Object().LocalScale();
    m_RestRotation = Object().LocalRotation();
}

void AmbientMotion::Update() {
    m_Phase = std::fmod(m_Phase + Time::RealDelta() / m_Period, 1.0f);
    // At phase 0.25 the sine is 1 and the swing is the full amount; at 0.75 it is the negative.
    const float swing = m_Amount * std::sin(Radians(m_Phase * kFullTurn));
    switch (m_Kind) {
        case Kind::Spin:
            Object().SetLocalRotation(m_RestRotation - m_Phase * kFullTurn);
            break;
        case Kind::Sway:
            Object().SetLocalRotation(m_RestRotation + swing);
            break;
        case Kind::Bob:
            Object().SetAnchoredPosition(m_RestPosition + Vec2{0, swing});
            break;
        case Kind::Pulse:
            // An amount of 0.1 takes the size from 0.9 to 1.1 times the rest scale.
            Object().SetLocalScale(m_RestScale * (1 + swing));
            break;
    }
}

}  // namespace kelvario
