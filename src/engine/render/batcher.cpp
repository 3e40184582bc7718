/*
 * Builds a frame's draw list from quads. Begin must come first, since it empties the list and sets
 * the viewport size that later steps divide by. Add cuts each quad to the clip box, finds its
 * texture slot, and sends it on either whole or as one piece per stencil shape. Emit turns the
 * result into triangles and extends the last batch if the draw state is the same, so the order of
 * the quads is kept.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/polygon.h"

namespace kelvario {
namespace {

constexpr int kMostHalvings = 3;
// Small pictures keep some texels to spare, which keeps them sharp between pixels. Large ones save the memory instead.
constexpr float kLargeTexelCount = 200'000;
constexpr float kLeastDensityOfSmall = 1.2f;
constexpr float kLeastDensityOfLarge = 0.9f;
// The short cuts of DrawState cost draw calls, and pay from this share of the screen.
constexpr float kLargeShare = 0.06f;
constexpr Pixel kUntinted{255, 255, 255, 255};
constexpr float kAreaTolerance = 1;

// Counts how often the picture can be halved and still have enough texels per unit. At 4 texels
// per unit, a small picture is halved once, as 2 is enough but 1 is below 1.2. A large one is
// halved twice, as 1 is above 0.9.
int Halvings(const Quad& quad) {
    const float least = quad.texelCount > kLargeTexelCount ? kLeastDensityOfLarge : kLeastDensityOfSmall;
    int halvings = 0;
    for (float density = quad.texelsPerUnit / 2; density >= least && halvings < kMostHalvings; density /= 2) {
        ++halvings;
    }
    return halvings;
}

// Sums the triangles around the first corner. The sign depends on the winding, hence the absolute
// value at the end.
float AreaOf(const Polygon& polygon) {
    double twice = 0;
    for (int index = 2; index < polygon.Count(); ++index) {
        twice +=
            Cross(polygon[index - 1].position - polygon[0].position, polygon[index].position - polygon[0].position);
    }
    return static_cast<float>(std::abs(twice) / 2);
}

// The box's edges are followed counterclockwise with y up, so its inside is on the left of each.
void KeepInBox(Polygon& polygon, const Rect& box) {
    polygon.KeepLeftOf(box.min, {1, 0});
    polygon.KeepLeftOf(box.max, {0, 1});
    polygon.KeepLeftOf(box.max, {-1, 0});
    polygon.KeepLeftOf(box.min, {0, -1});
}

// An additive colour keeps its scaled channels but gets alpha 0, so premultiplied blending hides
// nothing beneath it. White at half alpha becomes 128, 128, 128, 128 normally and 128, 128, 128, 0
// when additive.
Pixel Premultiplied(Color color, const Paint& paint) {
    // Never negative once clamped, so adding a half rounds.
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    const float alpha = std::min(1.0f, color.a * paint.tint.a);
    Color shown = color * paint.tint;
    if (paint.tone == Tone::Grey) {
        shown.r = shown.g = shown.b = 0.3f * shown.r + 0.59f * shown.g + 0.11f * shown.b;
    }
    return {byte(shown.r * alpha), byte(shown.g * alpha), byte(shown.b * alpha), byte(paint.isAdditive ? 0 : alpha)};
}

}  // namespace

// Quads without a picture use this white one, so they take the same path as the others and show
// their plain colour.
Batcher::Batcher(TextureCache& textures)
    : m_Textures(textures), m_White(std::make_shared<BitmapPicture>(Bitmap(2, 2, {255, 255, 255, 255}))) {}

void Batcher::Begin(int width, int height) {
    m_Size = {static_cast<float>(width), static_cast<float>(height)};
    m_List.vertices.clear();
    m_List.batches.clear();
    m_List.coversViewport = false;
    m_Textures.BeginFrame(width);
}

void Batcher::Add(std::span<const Quad> quads, const Paint& paint, const Clip& clip) {
    for (const Quad& quad : quads) {
        AddQuad(quad, paint, clip);
    }
}

void Batcher::AddQuad(const Quad& quad, const Paint& paint, const Clip& clip) {
    Polygon polygon(quad.corners);
    KeepInBox(polygon, clip.box);
    if (polygon.IsEmpty()) {
        return;
    }
    // Looked up only after the cut, so a quad outside the box does not ask the cache for a
    // texture.
    const TextureCache::Slot slot = SlotOf(quad, paint.tone);
    if (clip.stencil.empty()) {
        AddUnmasked(polygon, slot, paint);
    }
    for (const Quad& shape : clip.stencil) {
        Polygon piece = polygon;
        piece.KeepInside(shape.corners);
        if (!piece.IsEmpty()) {
            // The mask is looked up in the normal tone, whatever the paint's tone is.
            const TextureCache::Slot mask = SlotOf(shape, Tone::Normal);
            Emit(piece, slot, paint, {&shape, mask}, {.texture = slot.texture, .mask = mask.texture});
        }
    }
}

TextureCache::Slot Batcher::SlotOf(const Quad& quad, Tone tone) {
    return quad.picture != nullptr ? m_Textures.Find(*quad.picture, tone, Halvings(quad))
                                   : m_Textures.Find(*m_White, Tone::Normal, 0);
}

// Chooses the draw state. On a viewport of 1000 by 1000, a quad counts as large from above 60,000
// pixels, and only then may it start a batch just for a short cut.
void Batcher::AddUnmasked(const Polygon& polygon, const TextureCache::Slot& slot, const Paint& paint) {
    const float area = AreaOf(polygon);
    const bool isUntinted = std::ranges::all_of(
        polygon, [&](const Vertex& corner) { return Premultiplied(corner.color, paint) == kUntinted; });
    DrawState state{.texture = slot.texture};
    if (area > m_Size.x * m_Size.y * kLargeShare) {
        state.skipsTint = isUntinted;
        // Every corner must come out with full alpha, which also rules out additive paint.
        state.skipsBlending = slot.isOpaque && std::ranges::all_of(polygon, [&](const Vertex& corner) {
                                  return Premultiplied(corner.color, paint).a == kUntinted.a;
                              });
    } else if (isUntinted && !m_List.batches.empty()) {
        // White changes nothing whether the tint is applied or not, so a small quad takes over the
        // last batch's choice rather than break it.
        state.skipsTint = m_List.batches.back().state.skipsTint;
    }
    // Area alone shows coverage only while the clip box stays within the viewport. The tolerance
    // allows for rounding in the cut.
    if (state.skipsBlending && area >= m_Size.x * m_Size.y - kAreaTolerance) {
        // Nothing drawn so far could be seen.
        m_List.vertices.clear();
        m_List.batches.clear();
        // Holds until the next Begin, even when more quads are laid on top.
        m_List.coversViewport = true;
    }
    Emit(polygon, slot, paint, {}, state);
}

void Batcher::Emit(const Polygon& polygon, const TextureCache::Slot& slot, const Paint& paint, const Stencil& stencil,
                   const DrawState& state) {
    std::vector<Batch>& batches = m_List.batches;
    if (batches.empty() || batches.back().state != state) {
        batches.push_back({state, static_cast<int>(m_List.vertices.size()), 0});
    }
    const auto convert = [&](const Vertex& corner) {
        // The cut moves corners, so the mask coordinates are worked out from each corner's
        // position in the stencil quad.
        const Vec2 maskUv = stencil.quad != nullptr ? UvAt(*stencil.quad, corner.position) : Vec2{};
        // Maps 0 to the width onto -1 to 1: at a width of 1920, x = 480 gives -0.5. Picture
        // coordinates are scaled into the slot's part of its texture.
        return DeviceVertex{2 * corner.position.x / m_Size.x - 1,
                            2 * corner.position.y / m_Size.y - 1,
                            slot.u + corner.uv.x * slot.width,
                            slot.v + corner.uv.y * slot.height,
                            stencil.slot.u + maskUv.x * stencil.slot.width,
                            stencil.slot.v + maskUv.y * stencil.slot.height,
                            Premultiplied(corner.color, paint)};
    };
    // A fan around the first corner, which needs a convex polygon. Five corners give three
    // triangles, or nine vertices.
    const DeviceVertex hub = convert(polygon[0]);
    DeviceVertex previous = convert(polygon[1]);
    for (int index = 2; index < polygon.Count(); ++index) {
        const DeviceVertex next = convert(polygon[index]);
        m_List.vertices.insert(m_List.vertices.end(), {hub, previous, next});
        batches.back().vertexCount += 3;
        previous = next;
    }
}

}  // namespace kelvario
