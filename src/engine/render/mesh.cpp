/*
 * Builds and cuts the quads that make up a graphic, and answers what a quad shows at a point.
 * Plain and nine-sliced sprites both end in AddSpritePart, which leaves out the trimmed border of
 * the sprite and works out the uv of what remains. Cutting hands each quad to a Polygon and splits
 * the result into quads again. Local y grows upwards and v downwards, so v is turned over wherever
 * corners are written.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/polygon.h"
#include "engine/render/sprite.h"

namespace kelvario {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

// The four cuts of a nine-slice along one axis: where they lie on screen, and in the sprite from 0 to 1.
struct Cuts {
    // A length of 100 from 0, with borders of 10 in a sprite of 40 at scale 1, gives the local
    // cuts 0, 10, 90, 100 and the sprite cuts 0, 0.25, 0.75, 1.
    Cuts(float start, float length, float spriteLength, float low, float high, float scale)
        : local{start, start + low * scale, start + length - high * scale, start + length},
          sprite{0, low / spriteLength, 1 - high / spriteLength, 1} {}

    std::array<float, 4> local;
    std::array<float, 4> sprite;
};

// The part of one axis of a piece that has pixels behind it.
struct Span {
    // Finds the overlap of the wanted part with the kept pixels, both as shares of the sprite, and
    // carries it over to the screen. A whole sprite over 0 to 100 that keeps only 0.25 to 0.75
    // spans 25 to 75 there, with uv from 0 to 1, since uv counts within the kept pixels.
    Span(const Rect& area, const Rect& part, const Rect& kept, std::size_t axis) {
        const float low = std::max(part.min[axis], kept.min[axis]);
        const float high = std::min(part.max[axis], kept.max[axis]);
        // The middle of a nine-slice may be a mere line in the sprite.
        const bool isLine = part.Size()[axis] <= 0;
        isEmpty = kept.IsEmpty() || (!isLine && high <= low);
        if (isEmpty) {
            return;
        }
        // A line has no length to divide by, so it takes the full extent of the area and its
        // pixels are stretched across.
        from = Lerp(area.min[axis], area.max[axis], isLine ? 0 : (low - part.min[axis]) / part.Size()[axis]);
        to = Lerp(area.min[axis], area.max[axis], isLine ? 1 : (high - part.min[axis]) / part.Size()[axis]);
        uvFrom = Clamp01((low - kept.min[axis]) / kept.Size()[axis]);
        uvTo = Clamp01((high - kept.min[axis]) / kept.Size()[axis]);
    }

    bool isEmpty;
    float from = 0;
    float to = 0;
    float uvFrom = 0;
    float uvTo = 0;
};

// How far a point of a quad's plane lies along its first and its second edge, from its first corner; nowhere on a quad
// without area.
std::optional<Vec2> EdgeShares(const Quad& quad, Vec2 point) {
    const auto& [origin, first, second, unused] = quad.corners;
    const Vec2 firstEdge = first.position - origin.position;
    const Vec2 secondEdge = second.position - origin.position;
    // Solves for the two shares by Cramer's rule. The edges run from corner 0 to corners 1 and 2,
    // the three that are distinct even in a triangle. On a unit square, the point (0.5, 1) has the
    // shares (-0.5, 1).
    const float area = Cross(firstEdge, secondEdge);
    if (area == 0) {
        return std::nullopt;
    }
    const Vec2 offset = point - origin.position;
    return Vec2{Cross(offset, secondEdge) / area, Cross(firstEdge, offset) / area};
}

}  // namespace

Vec2 UvAt(const Quad& quad, Vec2 point) {
    const auto& [origin, first, second, unused] = quad.corners;
    const std::optional<Vec2> shares = EdgeShares(quad, point);
    // The shares are not clamped, so a point outside the quad continues its mapping; a quad
    // without area gives the uv of its first corner.
    return shares ? origin.uv + (first.uv - origin.uv) * shares->x + (second.uv - origin.uv) * shares->y : origin.uv;
}

Vertex VertexAt(const Quad& quad, Vec2 point) {
    const auto& [origin, first, second, unused] = quad.corners;
    const std::optional<Vec2> shares = EdgeShares(quad, point);
    if (!shares) {
        return {point, origin.uv, origin.color};
    }
    const auto blend = [&](float start, float atFirst, float atSecond) {
        return start + (atFirst - start) * shares->x + (atSecond - start) * shares->y;
    };
    return {point, UvAt(quad, point),
            Color{blend(origin.color.r, first.color.r, second.color.r),
                  blend(origin.color.g, first.color.g, second.color.g),
                  blend(origin.color.b, first.color.b, second.color.b),
                  blend(origin.color.a, first.color.a, second.color.a)}};
}

bool Contains(const Quad& quad, Vec2 point) {
    const auto& corners = quad.corners;
    // The cross product of the diagonals is twice the signed area. A flat quad must be turned away
    // here, as points on its line would take no side and pass for inside.
    if (Cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position) == 0) {
        return false;
    }
    bool left = false;
    bool right = false;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 from = corners[index].position;
        const Vec2 edge = corners[(index + 1) % corners.size()].position - from;
        const float side = Cross(edge, point - from);
        // Inside, all the edges see the point on the same side. A point on an edge counts as
        // inside, as a zero sets neither flag.
        left = left || side > 0;
        right = right || side < 0;
    }
    // A triangle repeats a corner, whose edge of no length takes no side.
    return !(left && right);
}

float LargestScale(const Affine& mapping) {
    return std::max(mapping.xAxis.Length(), mapping.yAxis.Length());
}

void Mesh::Reset(float pixelsPerUnit) {
    quads.clear();
    m_PixelsPerUnit = pixelsPerUnit;
}

void Mesh::AddRectangle(const Rect& area, Color color) {
    AddPicture(nullptr, area, color);
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    const Vec2 texels = sprite.PixelSize();
    // Both sides are divisors below; their sign is dropped there, so the density stays positive.
    if (area.Width() != 0 && area.Height() != 0) {
        AddSpritePart(sprite, area, kWhole, color,
                      std::min(texels.x / std::abs(area.Width()), texels.y / std::abs(area.Height())));
    }
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& area, const Affine& matrix, Color color) {
    const std::size_t first = quads.size();
    AddSprite(sprite, area, color);
    // The sprite may have added nothing, and then the last quad belongs to an earlier call and
    // must not be moved.
    if (quads.size() > first) {
        for (Vertex& corner : quads.back().corners) {
            corner.position = matrix.Apply(corner.position);
        }
        // Twice the size on screen leaves half the texels to a unit. The lower bound keeps the
        // division finite for a matrix that shrinks to nothing, as that of a particle at age 0
        // does.
        quads.back().texelsPerUnit /= std::max(LargestScale(matrix), 1e-3f);
    }
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& area, float borderScale) {
    const SpriteBorder border = sprite.Border();
    const Vec2 size = sprite.Size();
    const auto room = [](float length, float borders) { return borders > 0 ? length / borders : INFINITY; };
    // Where the borders do not fit, both axes shrink alike, so round corners stay round. A bar that is shorter than its
    // two caps is the exception: it keeps its height.
    const float scaleY = std::min(borderScale, room(area.Height(), border.top + border.bottom));
    // With borders of 20 on all sides and a border scale of 1, an area of 60 by 20 gives 0.5 on
    // both axes. If it were only 10 wide, scaleX would fall to 0.25 and scaleY stay at 0.5.
    const float scaleX = std::min(scaleY, room(area.Width(), border.left + border.right));
    // Since scaleX is never above scaleY, this also keeps the division by scaleY below from
    // meeting a zero.
    if (scaleX <= 0) {
        return;
    }
    const Cuts columns(area.min.x, area.Width(), size.x, border.left, border.right, scaleX);
    // Rows count from the bottom, so the bottom border is the low one.
    const Cuts rows(area.min.y, area.Height(), size.y, border.bottom, border.top, scaleY);
    const float texelsPerUnit = sprite.PixelSize().x / size.x / scaleY;
    const auto cell = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece = cell(columns.local, rows.local, column, row);
            if (!piece.IsEmpty()) {
                AddSpritePart(sprite, piece, cell(columns.sprite, rows.sprite, column, row), {}, texelsPerUnit);
            }
        }
    }
}

// The reference holds only until the next quad is added, which may move the vector's storage.
Quad& Mesh::AddPicture(const Picture* picture, const Rect& area, Color color) {
    Quad& quad = quads.emplace_back();
    quad.picture = picture;
    quad.corners = {{{area.min, {0, 1}, color},
                     {{area.max.x, area.min.y}, {1, 1}, color},
                     {area.max, {1, 0}, color},
                     {{area.min.x, area.max.y}, {0, 0}, color}}};
    return quad;
}

void Mesh::KeepLeftOf(Vec2 point, Vec2 direction) {
    // The old quads are moved out first, so the loop can refill the list it reads from. Each is a
    // copy that passes its picture and texel figures on to its pieces.
    for (Quad quad : std::exchange(quads, {})) {
        Polygon polygon(quad.corners);
        polygon.KeepLeftOf(point, direction);
        // Fans out from corner 0, two triangles to a quad. Five corners give the quad 0, 1, 2, 3
        // and the triangle 0, 3, 4, 4; fewer than three give nothing, and the quad is gone.
        for (int next = 1; next + 1 < polygon.Count(); next += 2) {
            quad.corners = {polygon[0], polygon[next], polygon[next + 1],
                            polygon[std::min(next + 2, polygon.Count() - 1)]};
            quads.push_back(quad);
        }
    }
}

void Mesh::AddSpritePart(const Sprite& sprite, const Rect& area, const Rect& part, Color color, float texelsPerUnit) {
    const Rect kept = sprite.TrimmedArea();
    const Span x(area, part, kept, 0);
    const Span y(area, part, kept, 1);
    if (x.isEmpty || y.isEmpty) {
        return;
    }
    Quad& quad = quads.emplace_back();
    quad.picture = &sprite;
    quad.texelsPerUnit = texelsPerUnit;
    // Counts the kept pixels of the whole sprite, so each piece of a nine-slice carries the same
    // number.
    quad.texelCount = sprite.PixelSize().x * kept.Width() * sprite.PixelSize().y * kept.Height();
    quad.corners = {{{{x.from, y.from}, {x.uvFrom, 1 - y.uvFrom}, color},
                     {{x.to, y.from}, {x.uvTo, 1 - y.uvFrom}, color},
                     {{x.to, y.to}, {x.uvTo, 1 - y.uvTo}, color},
                     {{x.from, y.to}, {x.uvFrom, 1 - y.uvTo}, color}}};
}

}  // namespace kelvario
