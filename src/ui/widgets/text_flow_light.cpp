/*
 * Moves a highlight over a label by writing a distance into the label's own material as time
 * passes. Enabling derives the sweep's duration from the speed and sets the fixed shader values;
 * Update then turns elapsed time into a distance. The start time is shared, so the component that
 * finds its cycle over restarts the time for the others too.
 */
#include "ui/widgets/text_flow_light.h"

#include "engine/core/clocks.h"
#include "engine/core/run_state.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"

namespace kelvario {
namespace {

struct SharedSweep {
    double _startTime = 0;
};

}  // namespace

KV_REGISTER_COMPONENT(TextFlowLight);

void TextFlowLight::Bind(Fields& fields) {
    KV_FIELD(fields, scale);
    KV_FIELD(fields, fromLeft);
    KV_FIELD(fields, speed);
    KV_FIELD(fields, rotationAngle);
    KV_FIELD(fields, range);
    KV_FIELD(fields, timeInterval);
    KV_FIELD(fields, showGraphic);
    KV_FIELD(fields, color);
    // OnEnable divides by speed, and a negative one would give a negative duration.
    if (speed <= 0) {
        fields.Element().FailOn("speed");
    }
}

void TextFlowLight::OnEnable() {
    _duration = 1 / speed;
    Text* label = Object().GetComponent<Text>();
    if (!label) {
        return;
    }
    // A copy, so that other labels of the same material stay unlit.
    m_Material = label->OwnMaterial();
    m_Material->SetFloat("_Scale", scale);
    m_Material->SetFloat("_Rotate", rotationAngle);
    m_Material->SetFloat("_ShowGraphic", showGraphic ? 1.0f : 0.0f);
    m_Material->SetColor("_FLowLightColor", color);
}

void TextFlowLight::Update() {
    double& startTime = RunState<SharedSweep>()._startTime;
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    if (elapsed < _duration) {
        // Runs from -range to range: with speed 0.25 and range 0.9, 0 s gives -0.9, 2 s gives 0,
        // and the value nears 0.9 towards 4 s.
        const float distance = (2 * elapsed * speed - 1) * range;
        SetDistance(fromLeft ? -distance : distance);
    } else if (elapsed - _duration < timeInterval) {
        SetDistance(range);
    } else {
        startTime = Time::Now();
    }
}

void TextFlowLight::OnDestroy() {
    SetDistance(0);
}

void TextFlowLight::SetDistance(float distance) {
    // Without a Text on the object there is no material, yet Update still runs.
    if (m_Material) {
        m_Material->SetFloat("_DistanceX", distance);
    }
}

}  // namespace kelvario
