#pragma once

#include <functional>

namespace kelvario {

// The places in a frame where the engine's systems do their work. A frame runs: posted work, Begin, start hooks,
// fixed steps, update hooks, routines, Animate, late update hooks, Layout, End; then destroyed objects are freed.
enum class FramePhase { Begin, Animate, Layout, End };

namespace FrameLoop {

// Runs `work` in that phase of every frame of this run. A system calls it from its run state's constructor.
void Add(FramePhase phase, std::function<void()> work);

// For the engine.
void Run(FramePhase phase);

}  // namespace FrameLoop

}  // namespace kelvario
