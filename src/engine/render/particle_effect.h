#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace kelvario {

class Sprite;

// Sprites that are thrown out in a burst or a stream, and fly, spin and fade on their own. Play and Stop also reach the
// effects on the objects below.
class ParticleEffect : public Graphic {
public:
    // Begins with the burst. A looping effect that is already playing just goes on.
    void Play();
    // Emits no more; what is in the air flies on.
    void Stop();
    void Clear();
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void SetEmissionRate(float perSecond) { m_Rate = perSecond; }
    // How many degrees a particle may leave to either side of the direction.
    void SetShapeAngle(float degrees) { m_Spread = degrees; }

    void FillMesh(Mesh& mesh) override;
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // All that is settled at birth; where a particle is follows from its age.
    struct Particle {
        const Sprite* sprite = nullptr;
        Color color;
        Vec2 origin;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    void Update() override;
    void Begin();
    void Emit(int count);
    Vec2 PositionOf(const Particle& particle) const;

    std::vector<std::shared_ptr<const Sprite>> m_Sprites;
    std::vector<Color> m_Colors;
    bool m_PlaysOnEnable = false;
    bool m_Loops = false;
    bool m_UsesRealTime = false;
    float m_Duration = 0.5f;
    int m_Burst = 0;
    float m_Rate = 0;
    float m_Direction = 90;
    float m_Spread = 180;
    Vec2 m_Area;
    // Each particle takes a value between x and y.
    Vec2 m_Life{0.6f, 0.9f};
    Vec2 m_Speed{200, 400};
    Vec2 m_Size{40, 60};
    Vec2 m_Spin;
    float m_Gravity = 0;
    float m_Drag = 0;
    float m_EndScale = 1;
    float m_Fade = 0.4f;

    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    float m_Elapsed = 0;
    float m_Owed = 0;
};

}  // namespace kelvario
