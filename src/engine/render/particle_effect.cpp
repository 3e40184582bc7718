/*
 * Emits sprites over time and draws each from its age alone. Begin starts a round with the burst,
 * Update ages and removes particles and then emits what the rate owes, and FillMesh adds one quad
 * request for each particle. Play, Stop and Clear act on the effects that the object lookup
 * returns, while the other methods deal with one effect.
 */
#include "engine/render/particle_effect.h"

#include "engine/core/clocks.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace kelvario {
namespace {

// The limit holds for one effect; births beyond it are dropped, not put off.
constexpr int kMostParticles = 400;
// Particles swell to their size in this many seconds instead of popping in.
constexpr float kGrowSeconds = 0.08f;

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

KV_REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Play() {
    for (ParticleEffect* effect : Object().GetComponentsInChildren<ParticleEffect>()) {
        effect->Begin();
    }
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : Object().GetComponentsInChildren<ParticleEffect>()) {
        effect->m_IsEmitting = false;
    }
}

void ParticleEffect::Clear() {
    for (ParticleEffect* effect : Object().GetComponentsInChildren<ParticleEffect>()) {
        effect->m_Particles.clear();
    }
}

void ParticleEffect::FillMesh(Mesh& mesh) {
    for (const Particle& particle : m_Particles) {
        // Stays below 1, because Update removes a particle once its age reaches its life.
        const float progress = particle.age / particle.life;
        const float scale = Lerp(1.0f, m_EndScale, progress) * Clamp01(particle.age / kGrowSeconds);
        const Vec2 native = particle.sprite->Size();
        // The longer side gets the particle's size: a sprite of 80 by 40 at size 40 is drawn 40 by
        // 20.
        const Vec2 half = native * (particle.size / std::max(native.x, native.y) / 2);
        // The fade is the last share of the life: at 0.4 a particle is solid until 60% and at half
        // its alpha at 80%.
        const float alpha = m_Fade > 0 ? Clamp01((1 - progress) / m_Fade) : 1;
        mesh.AddSprite(
            *particle.sprite, {-half, half},
            Affine::From(PositionOf(particle), particle.angle + particle.spin * particle.age, {scale, scale}),
            particle.color.WithAlpha(particle.color.a * alpha));
    }
}

void ParticleEffect::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("sprites", m_Sprites);
    fields("colors", m_Colors);
    fields("play", m_PlaysOnEnable);
    fields("loop", m_Loops);
    fields("real-time", m_UsesRealTime);
    fields("duration", m_Duration);
    fields("burst", m_Burst);
    fields("rate", m_Rate);
    fields("direction", m_Direction);
    fields("spread", m_Spread);
    fields("area", m_Area);
    fields("life", m_Life);
    fields("speed", m_Speed);
    fields("size", m_Size);
    fields("spin", m_Spin);
    fields("gravity", m_Gravity);
    fields("drag", m_Drag);
    fields("end-scale", m_EndScale);
    fields("fade", m_Fade);
    // Only the lower ends are checked, as x is the lower one. Both values end up as divisors or
    // scale, and a life of 0 would break the progress in FillMesh.
    if (m_Life.x <= 0 || m_Size.x <= 0) {
        fields.Element().Fail("a particle's life and size must be above 0");
    }
}

void ParticleEffect::OnEnable() {
    if (m_PlaysOnEnable) {
        Begin();
    }
}

void ParticleEffect::OnDisable() {
    m_IsEmitting = false;
    m_Particles.clear();
}

void ParticleEffect::Update() {
    if (!IsPlaying()) {
        return;
    }
    const float delta = m_UsesRealTime ? Time::RealDelta() : Time::Delta();
    for (Particle& particle : m_Particles) {
        particle.age += delta;
    }
    // Removal comes before emission, so newborn particles are drawn at age 0 and their places
    // count against the limit only once.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_IsEmitting) {
        return;
    }
    m_Owed += m_Rate * delta;
    const int due = Numbers::ToInt(m_Owed);
    // The part that makes no whole particle is carried over. A rate of 30 owes 0.6 in a frame of
    // 0.02 seconds, and without the remainder the rate would depend on the frame length.
    m_Owed -= static_cast<float>(due);
    Emit(due);
    m_Elapsed += delta;
    if (m_Elapsed >= m_Duration) {
        // Must come before Begin, which ignores a looping effect that is still emitting.
        m_IsEmitting = false;
        if (m_Loops) {
            Begin();
        }
    }
}

void ParticleEffect::Begin() {
    // A round that does not loop may be begun again while it runs: its time restarts and the burst
    // comes once more, with the particles in the air left alone.
    if (!IsActiveAndEnabled() || (m_Loops && m_IsEmitting)) {
        return;
    }
    m_IsEmitting = true;
    m_Elapsed = 0;
    Emit(m_Burst);
}

void ParticleEffect::Emit(int count) {
    for (; count > 0 && ParticleCount() < kMostParticles && !m_Sprites.empty(); --count) {
        const float heading = Radians(m_Direction + Within({-m_Spread, m_Spread}));
        Particle& particle = m_Particles.emplace_back();
        // A bare pointer, valid for as long as m_Sprites holds the sprite.
        particle.sprite = Random::Pick(m_Sprites).get();
        particle.color = m_Colors.empty() ? Color() : Random::Pick(m_Colors);
        particle.origin = m_Area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
        particle.velocity = Vec2{std::cos(heading), std::sin(heading)} * Within(m_Speed);
        particle.life = Within(m_Life);
        particle.size = Within(m_Size);
        particle.spin = Within(m_Spin);
        // Starts as if it had already turned for up to a second, so a particle without spin starts
        // unturned.
        particle.angle = particle.spin * Within({0, 1});
    }
}

Vec2 ParticleEffect::PositionOf(const Particle& particle) const {
    // The integral of a speed that decays with the drag. At speed 300 and drag 2 a particle
    // approaches 150 units and never passes them; without drag the formula would divide by 0.
    const float travel = m_Drag > 0 ? (1 - std::exp(-m_Drag * particle.age)) / m_Drag : particle.age;
    return particle.origin + particle.velocity * travel - Vec2{0, m_Gravity * particle.age * particle.age / 2};
}

}  // namespace kelvario
