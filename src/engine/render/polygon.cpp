/*
 * Cuts a convex polygon by one line at a time. KeepInside turns the edges of a quad into such
 * lines, and KeepLeftOf walks the corners, keeping those on the left and adding one wherever an
 * edge crosses.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace kelvario {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

}  // namespace

// A repeated last corner is left out of the count, so a triangle has no edge without length.
Polygon::Polygon(const std::array<Vertex, 4>& corners) : m_Count(corners[2].position == corners[3].position ? 3 : 4) {
    std::ranges::copy(corners, m_Corners.begin());
}

void Polygon::KeepLeftOf(Vec2 point, Vec2 direction) {
    const auto side = [&](const Vertex& corner) { return Cross(direction, corner.position - point); };
    if (std::all_of(begin(), end(), [&](const Vertex& corner) { return side(corner) >= 0; })) {
        return;
    }
    // The walk reads from a copy, since the kept corners overwrite the array from its start.
    const Polygon whole = *this;
    m_Count = 0;
    const auto keep = [&](const Vertex& corner) {
        if (m_Count < kMostCorners) {
            m_Corners[m_Count++] = corner;
        }
    };
    for (int index = 0; index < whole.m_Count; ++index) {
        const Vertex& from = whole[index];
        const Vertex& to = whole[(index + 1) % whole.m_Count];
        const float fromSide = side(from);
        const float toSide = side(to);
        if (fromSide >= 0) {
            keep(from);
        }
        // Both signs are strict, so a corner right on the line is kept once and not added again as
        // a crossing.
        if ((fromSide > 0 && toSide < 0) || (fromSide < 0 && toSide > 0)) {
            // Sides of 2 and -1 cross at t = 2/3.
            keep(Between(from, to, fromSide / (fromSide - toSide)));
        }
    }
}

void Polygon::KeepInside(const std::array<Vertex, 4>& corners) {
    const float winding = Cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position);
    if (winding == 0) {
        m_Count = 0;
    }
    for (std::size_t index = 0; index < corners.size() && !IsEmpty(); ++index) {
        const Vec2 edge = corners[(index + 1) % corners.size()].position - corners[index].position;
        // A clockwise quad has its edges reversed, so its inside is on the left too. An edge
        // without length cuts nothing.
        KeepLeftOf(corners[index].position, edge * (winding > 0 ? 1.0f : -1.0f));
    }
}

}  // namespace kelvario
