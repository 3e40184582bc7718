#pragma once

#include <functional>

namespace kelvario {
class Driver;
}

namespace kelvario::Bench {

// The mean real seconds of a drawn frame while the list scrolls.
struct ListFigures {
    double shortListSeconds = 0;
    double longListSeconds = 0;
};

// Scrolls the recycling list at the pace of a brisk fling over the running game, as long with 10,000 rows as with 50,
// and draws each frame as the player would see it. The lengths take turns, so that a machine that slows down
// meanwhile slows both.
ListFigures MeasureListScrolling(Driver& game, const std::function<void()>& draw, int frames, int rounds);

}  // namespace kelvario::Bench
