#pragma once

#include <memory>
#include <vector>

#include "engine/tween/timeline.h"

namespace kelvario {

// Owns the tweens of this run and advances them each frame, in the order they were made.
class TweenRunner {
public:
    TweenRunner();

    static Tween Start(Owner owner, std::shared_ptr<Timeline> timeline);
    // The living tweens that are not inside a sequence.
    static std::vector<std::shared_ptr<Timeline>> Alive();

private:
    void RunFixedSteps();
    void Run(TweenTick tick, float scaledSeconds, float realSeconds);

    std::vector<std::shared_ptr<Timeline>> m_Timelines;
    float m_FixedTimeOwed = 0;
};

}  // namespace kelvario
