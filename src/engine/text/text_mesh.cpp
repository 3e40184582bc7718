/*
 * Writes a label's placed items into a mesh in two passes, outlines and then fills, followed by
 * the material's flowing light over the fills. Glyph pictures come from the run's shared fonts at
 * a resolution that suits the mesh. Glyph measures are in ems and become the label's units when
 * multiplied by the placed size, counted from the pen on the baseline.
 */
#include "engine/text/text_mesh.h"

#include "engine/core/run_state.h"
#include "engine/render/material.h"
#include "engine/render/material_effects.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace kelvario {
namespace {

constexpr float kOutlineWidth = 0.1f;
constexpr float kOutlineDrop = 0.03f;

// Without a material there is no color, and AddTextQuads() then skips the outline. The drop is in
// ems: 0.03 at size 40 puts it 1.2 units lower.
struct Outline {
    static Outline Of(const Material* material) {
        if (material == nullptr) {
            return {};
        }
        return {material->GetColor("_OutlineColor"), material->GetFloat("_OutlineWidth", kOutlineWidth),
                material->GetFloat("_OutlineDrop", kOutlineDrop)};
    }

    std::optional<Color> color;
    float width = 0;
    float drop = 0;
};

void AddGlyph(Mesh& mesh, Fonts& fonts, const PlacedItem& placed, Color color, const Outline& outline) {
    const ShapedGlyph& glyph = placed.item->glyph;
    const GlyphImage& image = fonts.Image(glyph.id, placed.size * mesh.PixelsPerUnit(), outline.width);
    // A glyph without a picture adds no quad.
    if (!image.picture) {
        return;
    }
    const Vec2 corner{glyph.offsetX + image.left, glyph.offsetY + image.bottom - outline.drop};
    const Rect area{placed.pen + corner * placed.size,
                    placed.pen + (corner + Vec2{image.width, image.height}) * placed.size};
    // Texels per unit of the label: a picture with 64 pixels per em, shown at size 32, has 2.
    mesh.AddPicture(image.picture.get(), area, color).texelsPerUnit = image.pixelsPerEm / placed.size;
}

void AddInlineSprite(Mesh& mesh, const PlacedItem& placed) {
    // Centers the sprite on the capitals: (0.7 - 1.15) / 2 starts it 0.225 ems below the baseline,
    // which is 9 units at size 40.
    const Vec2 corner = placed.pen + Vec2{0, (TextLayout::kCapHeight - TextLayout::kSpriteHeight) / 2} * placed.size;
    const Vec2 size = Vec2{placed.item->glyph.advance, TextLayout::kSpriteHeight} * placed.size;
    mesh.AddSprite(*placed.style->sprite, {corner, corner + size});
}

// Needs at least one item. It spans baseline to capital height, so descenders and outlines lie
// outside.
Rect BoundsOf(const std::vector<PlacedItem>& items) {
    Rect bounds{items.front().pen, items.front().pen};
    for (const PlacedItem& placed : items) {
        const Vec2 extent = Vec2{placed.item->glyph.advance, TextLayout::kCapHeight} * placed.size;
        bounds = bounds.Including(placed.pen).Including(placed.pen + extent);
    }
    return bounds;
}

}  // namespace

void AddTextQuads(Mesh& mesh, const std::vector<PlacedItem>& items, Color color, const Material* material) {
    Fonts& fonts = RunState<Fonts>();
    const Outline own = Outline::Of(material);
    for (const PlacedItem& placed : items) {
        // A run's own material replaces the label's for the outline, but not for the light at the
        // end.
        const Outline outline = placed.style->material ? Outline::Of(placed.style->material.get()) : own;
        if (outline.color && !placed.style->sprite && !Fonts::IsColored(placed.item->glyph.id)) {
            AddGlyph(mesh, fonts, placed, *outline.color, outline);
        }
    }
    // Marks where the outlines end, so that the light can start from the fills.
    const std::size_t firstFill = mesh.quads.size();
    // The label's alpha travels separately, in Text::Tint().
    color.a = 1;
    for (const PlacedItem& placed : items) {
        if (placed.style->sprite) {
            AddInlineSprite(mesh, placed);
        } else if (Fonts::IsColored(placed.item->glyph.id)) {
            // White leaves a colored glyph's own colors as they are; a color tag has no effect on
            // it.
            AddGlyph(mesh, fonts, placed, {1, 1, 1, 1}, {});
        } else {
            AddGlyph(mesh, fonts, placed, placed.style->color.value_or(color), {});
        }
    }
    if (material != nullptr && !items.empty()) {
        MaterialEffects::FlowLight(mesh, firstFill, *material, BoundsOf(items));
    }
}

}  // namespace kelvario
