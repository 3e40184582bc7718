#pragma once

namespace kelvario {

// A pair of numbers too large for a Vec2.
struct Vector2Double {
    double x = 0;
    double y = 0;
};

}  // namespace kelvario
