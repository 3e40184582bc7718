#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/engine.h"
#include "engine/scene/object_template.h"

namespace kelvario {

// A fixture with a running engine, an empty scene and no content.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    static void RunFrames(long count = 1) {
        for (long i = 0; i < count; ++i) {
            Engine::RunFrame(kFrameSeconds);
        }
    }

    static void RunSeconds(double seconds) { RunFrames(std::lround(seconds / kFrameSeconds)); }

    static SceneObject& Build(std::string_view xml) { return Instantiate(*ObjectTemplate::FromText(xml)); }

private:
    Engine m_Engine;
};

}  // namespace kelvario
