#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kelvario {

class Material;

// Sweeps a highlight across the label on its object, again and again. All flow lights sweep in step.
class TextFlowLight final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void SetDistance(float distance);

    float scale = 4;
    bool fromLeft = true;
    float speed = 0.25f;  // sweeps a second
    float rotationAngle = 95;
    float range = 0.9f;
    float timeInterval = 0;  // the pause after a sweep
    bool showGraphic = true;
    Color color{0.99f, 0.97f, 0.65f, 0.9f};

    float _duration = 0;
    std::shared_ptr<Material> m_Material;
};

}  // namespace kelvario
