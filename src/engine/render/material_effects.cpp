/*
 * Builds the look of two shaders out of quads, in the graphic's local units. Iris drops the mesh
 * it is given and lays rings around the hole, while FlowLight copies quads that are already there,
 * cuts the copies down to a band and recolours them. Their inputs are read by name from the
 * Material on each call.
 */
#include "engine/render/material_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/polygon.h"

namespace kelvario::MaterialEffects {
namespace {

constexpr Color kSolid{1, 1, 1, 1};
// White rather than black at alpha 0, so that the blend towards kSolid changes nothing but the
// alpha.
constexpr Color kClear{1, 1, 1, 0};

void AddRing(Mesh& mesh, Vec2 centre, float inner, float outer, Color innerColor) {
    constexpr int kSegments = 96;
    // The modulo sends spoke 96 back to spoke 0, so the last quad ends on exactly the points where
    // the first began.
    const auto spoke = [](int index) {
        const float angle = 2 * kPi * (index % kSegments) / kSegments;
        return Vec2{std::cos(angle), std::sin(angle)};
    };
    for (int index = 0; index < kSegments; ++index) {
        mesh.quads.emplace_back().corners = {{{centre + spoke(index) * outer, {}, kSolid},
                                              {centre + spoke(index + 1) * outer, {}, kSolid},
                                              {centre + spoke(index + 1) * inner, {}, innerColor},
                                              {centre + spoke(index) * inner, {}, innerColor}}};
    }
}

}  // namespace

void Iris(Mesh& mesh, const Material& material, const Rect& area) {
    constexpr float kSoftEdgePixels = 1.5f;
    const float radius = material.GetFloat("_SliderR");
    // Half the diagonal: from this radius on the hole takes in even the corners, and the mesh
    // stays empty.
    const float reach = area.Size().Length() / 2;
    mesh.quads.clear();
    if (radius <= 0) {
        mesh.AddRectangle(area);
    } else if (radius < reach) {
        const Vec2 centre = area.Center();
        // The width is set in screen pixels: at 2 pixels to a unit the soft edge is 0.75 units
        // wide.
        const float edge = radius + kSoftEdgePixels / mesh.PixelsPerUnit();
        AddRing(mesh, centre, radius, edge, kClear);
        AddRing(mesh, centre, edge, edge + reach, kSolid);
    }
}

void FlowLight(Mesh& mesh, std::size_t first, const Material& material, const Rect& area) {
    const std::optional<Color> light = material.GetColor("_FLowLightColor");
    if (!light) {
        return;
    }
    // The band stands at "_Rotate" degrees, is 1 / "_Scale" of the area wide, and moves left as "_DistanceX" rises.
    const float angle = Radians(material.GetFloat("_Rotate", 90));
    const Vec2 along{-std::cos(angle), std::sin(angle)};
    const float halfWidth = area.Width() / std::max(1.0f, material.GetFloat("_Scale", 4)) / 2;
    const Vec2 centre = area.Center() - Vec2{area.Width() * material.GetFloat("_DistanceX"), 0};
    // Copied before the mesh is cleared or added to, so a hidden graphic still shapes the band,
    // and the second half is not cut from the light of the first.
    const std::vector<Quad> shapes(mesh.quads.begin() + static_cast<std::ptrdiff_t>(first), mesh.quads.end());
    if (material.GetFloat("_ShowGraphic", 1) == 0) {
        mesh.quads.clear();
    }
    // Each pass makes one half of the band. With a width of 400, a scale of 4 and 90 degrees, the
    // first keeps the 50 units left of the centre line and the second the 50 units right of it.
    for (const Vec2 direction : {along, -along}) {
        Mesh side;
        side.quads = shapes;
        side.KeepLeftOf(centre, direction);
        side.KeepLeftOf(centre + Vec2{-direction.y, direction.x} * halfWidth, -direction);
        for (Quad& quad : side.quads) {
            for (Vertex& corner : quad.corners) {
                corner.color = *light;
                // The direction has length 1, so the cross product is the distance from the centre
                // line: 25 of 50 units away, half the light is left.
                corner.color.a *= 1 - Cross(direction, corner.position - centre) / halfWidth;
            }
            mesh.quads.push_back(quad);
        }
    }
}

}  // namespace kelvario::MaterialEffects
