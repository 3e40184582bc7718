#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace kelvario {

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A convex polygon being cut to shape. Masks and fills are made by cutting geometry, which costs nothing for each pixel
// and never ends a batch.
class Polygon {
public:
    explicit Polygon(const std::array<Vertex, 4>& corners);

    // Cuts away all that lies to the right of the line that runs through `point` in `direction`.
    void KeepLeftOf(Vec2 point, Vec2 direction);
    // Cuts away all that lies outside a convex quad, whichever way it winds.
    void KeepInside(const std::array<Vertex, 4>& corners);

    bool IsEmpty() const { return m_Count < 3; }
    int Count() const { return m_Count; }
    const Vertex* begin() const { return m_Corners.data(); }
    const Vertex* end() const { return begin() + m_Count; }
    const Vertex& operator[](int index) const { return m_Corners[index]; }

private:
    static constexpr int kMostCorners = 12;

    std::array<Vertex, kMostCorners> m_Corners;
    int m_Count;
};

}  // namespace kelvario
