#pragma once

#include "bench/list_scroll.h"
#include "engine/platform/window.h"

namespace kelvario::Bench {

// How long each measurement runs.
struct Plan {
    WindowSize size;
    // The career map whose fully upgraded studio is measured.
    int map = 1;
    // Starts are measured this often, of the game and of the bare window by turns, and so are returns after a day
    // away; the middle ones count.
    int repeats = 0;
    int bareFrames = 0;
    int heldFrames = 0;
    int idleFrames = 0;
    // Frames of each stretch of scrolling, and how often the short and the long list take turns.
    int listFrames = 0;
    int listRounds = 0;
};

// What the whole game costs, in the units of the budgets' figures.
struct GameFigures {
    // From opening the window of a later launch to a main screen on it that takes a hold, and from opening the bare
    // window to its first frame. Taken by turns, so that a machine that slows down meanwhile slows both.
    double startSeconds = 0;
    double bareStartSeconds = 0;
    // A drawn frame of the fully upgraded main screen while it is held, and the most draw calls of one.
    double frameSeconds = 0;
    int drawCalls = 0;
    // Game seconds a real second, on the same screen left alone and not drawn.
    double realtimeFactor = 0;
    // Coming back after a day away, until the earnings are worked out.
    double offlineSeconds = 0;
    ListFigures list;
    double peakMegabytes = 0;
};

// Plays the real game through the play driver on a data folder of its own: a first launch makes a player who has
// bought every upgrade of the plan's map, and the launches after it are measured. Throws std::runtime_error when the
// game does not get where a measurement needs it, or logs an error on the way.
GameFigures MeasureGame(const Plan& plan);

}  // namespace kelvario::Bench
