/*
 * Finds texts that are hidden by a picture drawn after them. Find rebuilds the drawing order,
 * samples points on the letters of the asked texts and collects the later pictures that could hide
 * them. FirstCover tests those in drawing order, bounds before pixels, and one letter point under
 * a mostly opaque spot is enough. Meshes last for one call of Find, while alpha maps stay in
 * m_Alpha for later calls as long as their picture lives.
 */
#include "play/cover_finder.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/numbers.h"
#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "engine/render/particle_effect.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace kelvario {
namespace {

// Finer than this an alpha map is not kept: the letters are not tried any finer.
constexpr int kLargestAlphaSide = 256;
// This cap wins over kLargestAlphaSide: a side of 4096 is halved to 512 and no further.
constexpr int kMostHalvings = 3;
constexpr float kWholeByte = 255;

// A rect without width or height does not count as empty. A text seen at a single point has such
// bounds and must still be compared with the covers.
bool IsEmpty(const Rect& rect) {
    return rect.max.x < rect.min.x || rect.max.y < rect.min.y;
}

bool Overlap(const Rect& first, const Rect& second) {
    return !IsEmpty(first.Intersection(second));
}

// A graphic that can hide what lies beneath it: a picture, drawn over with its alpha.
bool CanCover(const DrawOrder::Item& item) {
    const Graphic& graphic = *item.graphic;
    if (dynamic_cast<const Text*>(&graphic) != nullptr || dynamic_cast<const ParticleEffect*>(&graphic) != nullptr) {
        return false;
    }
    // Light is added to what lies beneath, which stays as readable as it was.
    const auto& material = graphic.GetMaterial();
    const bool isLight = material && material->GetShader() == Shader::Additive;
    // OpacityAt multiplies by the same two values, and its picture and mask factors are at most 1.
    // An item that fails here, such as 0.5 times 0.5 against a higher limit, is spared its mesh.
    return !isLight && item.alpha * graphic.Tint().a > CoverFinder::kMostlyOpaque && !item.clip.box.IsEmpty();
}

Rect BoundsOf(const std::vector<Quad>& quads) {
    // Starts inside out so that the first corner sets both ends. Without quads it stays so, which
    // IsEmpty reports as empty.
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Quad& quad : quads) {
        for (const Vertex& corner : quad.corners) {
            bounds = bounds.Including(corner.position);
        }
    }
    return bounds;
}

}  // namespace

// A picture drawn after some of the texts, with its quads once they are asked for.
struct CoverFinder::Cover {
    std::size_t index = 0;  // in the drawing order
    // Points into the items of m_Order, so it holds only until the next Build.
    const DrawOrder::Item* item = nullptr;
    // Set by FirstCover once mesh and bounds are filled; before that neither may be read.
    bool hasMesh = false;
    Mesh mesh;
    Rect bounds;
};

// The points of a text's letters that are seen, in the pixels of the drawing order.
struct CoverFinder::Letters {
    std::size_t index = 0;
    const Text* text = nullptr;
    std::vector<Vec2> points;
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
};

// The result holds only the covered texts. One that is missing from it was either in view, cut
// away by its masks or not in the drawing order at all.
std::map<const Text*, const SceneObject*> CoverFinder::Find(const std::vector<Text*>& texts) {
    // The map is keyed by address, so entries of pictures that are gone are dropped before they
    // pile up.
    std::erase_if(m_Alpha, [](const auto& entry) { return entry.second.picture.expired(); });
    const Vec2 canvas = Screen::CanvasSize();
    // Moves the origin from the centre of the canvas to its corner at unchanged scale: on a canvas
    // 1080 wide, x = -540 becomes 0.
    const Affine canvasToPixels = Affine::From(canvas / 2, 0, {1, 1});
    m_Order.Build(Scene::Current().Root(), canvasToPixels, {{}, canvas});

    const std::unordered_set<const Graphic*> asked(texts.begin(), texts.end());
    std::vector<Letters> letters;
    std::vector<Cover> covers;
    const auto& items = m_Order.Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        const DrawOrder::Item& item = items[index];
        if (asked.contains(item.graphic)) {
            // The cast holds because asked was filled from Text pointers alone.
            letters.push_back(LettersOf(static_cast<const Text&>(*item.graphic), index, canvasToPixels));
        } else if (!letters.empty() && CanCover(item)) {
            // Pictures drawn before the first asked text cannot hide any of them and are left out.
            // For later texts FirstCover still compares the index.
            covers.push_back({.index = index, .item = &item});
        }
    }

    std::map<const Text*, const SceneObject*> found;
    for (const Letters& seen : letters) {
        if (const SceneObject* cover = FirstCover(seen, covers, seen.index)) {
            found.emplace(seen.text, cover);
        }
    }
    return found;
}

CoverFinder::Letters CoverFinder::LettersOf(const Text& text, std::size_t index, const Affine& canvasToPixels) {
    Letters letters{.index = index, .text = &text};
    const Clip& clip = m_Order.Items()[index].clip;
    const Affine toPixels = canvasToPixels * text.Object().LocalToCanvas();
    // As many points along each side of a letter as the grid fits, and at least one.
    const auto count = [&](float length, Vec2 axis) {
        return std::max(1, Numbers::ToInt(std::ceil(std::abs(length) * axis.Length() / kStep)));
    };
    for (const Rect& box : text.LetterBoxes()) {
        const int across = count(box.Width(), toPixels.xAxis);
        const int down = count(box.Height(), toPixels.yAxis);
        for (int row = 0; row < down; ++row) {
            for (int column = 0; column < across; ++column) {
                // Samples the middle of each grid cell, so no point falls on the edge of a
                // letter's box: four columns give 0.125, 0.375, 0.625 and 0.875.
                const Vec2 share{(static_cast<float>(column) + 0.5f) / static_cast<float>(across),
                                 (static_cast<float>(row) + 0.5f) / static_cast<float>(down)};
                // What its masks cut away is not seen anyway.
                if (const Vec2 point = toPixels.Apply(box.min + box.Size() * share); ClipAt(clip, point) > 0) {
                    letters.points.push_back(point);
                    letters.bounds = letters.bounds.Including(point);
                }
            }
        }
    }
    return letters;
}

// Returns the object of the earliest drawn cover that hides a point, or null. The covers are
// changeable because their meshes are built here on first need and reused for the texts that
// follow.
const SceneObject* CoverFinder::FirstCover(const Letters& letters, std::vector<Cover>& covers, std::size_t after) {
    if (letters.points.empty()) {
        return nullptr;
    }
    for (Cover& cover : covers) {
        if (cover.index <= after) {
            continue;
        }
        if (!cover.hasMesh) {
            m_Order.BuildMesh(*cover.item->graphic, cover.mesh);
            // Cut to the clip box, so that parts of the picture that are not shown cannot pass the
            // bounds test.
            cover.bounds = BoundsOf(cover.mesh.quads).Intersection(cover.item->clip.box);
            cover.hasMesh = true;
        }
        if (!Overlap(cover.bounds, letters.bounds)) {
            continue;
        }
        for (const Vec2 point : letters.points) {
            if (cover.bounds.Contains(point) && OpacityAt(cover, point) > kMostlyOpaque) {
                return &cover.item->graphic->Object();
            }
        }
    }
    return nullptr;
}

// Overlapping quads are not blended: the strongest one counts, so two layers of 0.5 give 0.5. The
// item's alpha, its tint and its masks then scale that value.
float CoverFinder::OpacityAt(Cover& cover, Vec2 point) {
    float most = 0;
    for (const Quad& quad : cover.mesh.quads) {
        if (Contains(quad, point)) {
            const Vertex shown = VertexAt(quad, point);
            most = std::max(most, shown.color.a * AlphaAt(quad, shown.uv));
        }
    }
    const DrawOrder::Item& item = *cover.item;
    return most > 0 ? most * item.alpha * item.graphic->Tint().a * ClipAt(item.clip, point) : 0;
}

float CoverFinder::ClipAt(const Clip& clip, Vec2 point) {
    if (!clip.box.Contains(point)) {
        return 0;
    }
    // Without a stencil the box alone decides.
    if (clip.stencil.empty()) {
        return 1;
    }
    // A stencil lets through as much as its picture is opaque; its colour plays no part.
    float most = 0;
    for (const Quad& shape : clip.stencil) {
        if (Contains(shape, point)) {
            most = std::max(most, AlphaAt(shape, UvAt(shape, point)));
        }
    }
    return most;
}

float CoverFinder::AlphaAt(const Quad& quad, Vec2 uv) {
    // A quad without a picture is plain colour, opaque over its whole area.
    if (quad.picture == nullptr) {
        return 1;
    }
    const Alpha& alpha = AlphaOf(*quad.picture);
    if (alpha.isOpaque) {
        return 1;
    }
    // No pixels were delivered: such a picture hides nothing, and as a stencil it lets nothing
    // through. Returning here also keeps the clamp below from getting a side of 0.
    if (alpha.values.empty()) {
        return 0;
    }
    const auto pixel = [](float share, float extent, int side) {
        // A share of 1 lands one past the end: with 64 columns it gives 64, which is clamped to
        // 63.
        return std::clamp(Numbers::ToInt(std::floor(share * extent)), 0, side - 1);
    };
    const int x = pixel(uv.x, alpha.width, alpha.columns);
    const int y = pixel(uv.y, alpha.height, alpha.rows);
    return static_cast<float>(alpha.values[static_cast<std::size_t>(y) * alpha.columns + x]) / kWholeByte;
}

const CoverFinder::Alpha& CoverFinder::AlphaOf(const Picture& picture) {
    // A new entry starts with an expired picture, so it fails the test below and is filled like an
    // outdated one.
    auto& alpha = m_Alpha[&picture];
    // Another picture may have come to lie where one that has gone was.
    if (alpha.picture.lock().get() == &picture) {
        return alpha;
    }
    // Replaces the whole entry, so no values of an earlier picture at this address remain. The
    // picture has to be owned by a shared_ptr, or the entry would never match and be rebuilt at
    // each lookup.
    alpha = {.picture = picture.weak_from_this()};
    const auto shape = picture.Shape();
    // An opaque picture needs no alpha map, so its pixels are not fetched.
    if (shape && shape->isOpaque) {
        alpha.isOpaque = true;
        return alpha;
    }
    int halvings = 0;
    // Halves until the longer side fits: 1024 takes two halvings to reach 256. Without a shape the
    // size is unknown and nothing is halved.
    while (shape && halvings < kMostHalvings &&
           HalvedSide(std::max(shape->width, shape->height), halvings) > kLargestAlphaSide) {
        ++halvings;
    }
    const HalvedBitmap halved = picture.HalvedPixels(halvings);
    alpha.columns = halved.pixels.width;
    alpha.rows = halved.pixels.height;
    alpha.width = halved.width;
    alpha.height = halved.height;
    alpha.values.reserve(halved.pixels.pixels.size());
    for (const Pixel& pixel : halved.pixels.pixels) {
        alpha.values.push_back(pixel.a);
    }
    return alpha;
}

}  // namespace kelvario
