#pragma once

#include "framework/base/framework_component.h"
#include "framework/base/framework_module.h"

namespace kelvario {

// Measures the frame rate, over half a second at a time, for whoever wants to show it.
class DebuggerComponent final : public FrameworkComponent, public FrameworkModule {
public:
    // 0 until the first measurement is complete.
    float FramesPerSecond() const { return m_FramesPerSecond; }

    void UpdateModule(float /*elapseSeconds*/, float realElapseSeconds) override {
        ++m_Frames;
        m_Seconds += realElapseSeconds;
        if (m_Seconds >= kMeasuringSeconds) {
            m_FramesPerSecond = m_Frames / m_Seconds;
            m_Frames = m_Seconds = 0;
        }
    }

private:
    static constexpr float kMeasuringSeconds = 0.5F;

    float m_Frames = 0;
    float m_Seconds = 0;
    float m_FramesPerSecond = 0;
};

}  // namespace kelvario
