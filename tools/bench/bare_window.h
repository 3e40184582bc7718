#pragma once

#include "engine/platform/window.h"

namespace kelvario::Bench {

// What the bare window costs: the yardstick of every budget.
struct BareFigures {
    double frameSeconds = 0;
    // The process's peak while it ran.
    double peakMegabytes = 0;
};

// A window of the game's size that draws what the simplest game of this kind would, two full-screen layers and 300
// small sprites from one atlas, through the engine's own window and graphics device but with no scene, no content and
// no game. It has opened once before it is measured, as the game has, so that neither pays for loading the graphics
// driver.
BareFigures MeasureBareWindow(WindowSize size, int frames);

// From opening that window to its first frame on the screen.
double TimeBareStart(WindowSize size);

}  // namespace kelvario::Bench
