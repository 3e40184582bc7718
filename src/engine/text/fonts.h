#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"

struct FT_LibraryRec_;

namespace kelvario {

// A glyph of one of the game's typefaces.
struct GlyphId {
    int face = 0;
    std::uint32_t index = 0;
};

// A glyph in a row of text. Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    char32_t character = 0;  // the first one it stands for
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

// A glyph's picture and where it lies, in ems from the pen position, y up.
struct GlyphImage {
    std::shared_ptr<const Picture> picture;  // none for a blank
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
    float pixelsPerEm = 0;
};

// The game's typefaces: the rounded one, a fallback for other scripts, and colour emoji. Measuring needs only the font
// files; glyphs are rasterised when first drawn, close to the size they have on screen. One for each run.
class Fonts {
public:
    Fonts();
    ~Fonts();

    std::vector<ShapedGlyph> Shape(std::u32string_view text);

    // The glyph for drawing at `pixelsPerEm`, grown all round by `outline` ems.
    const GlyphImage& Image(GlyphId glyph, float pixelsPerEm, float outline);

    // Emoji bring their own colours and take no outline.
    static bool IsColored(GlyphId glyph);

private:
    class Face;
    // Asked for every glyph of every label in every frame.
    struct ImageKey {
        std::uint32_t index;
        int face;
        int size;
        float outline;

        bool operator==(const ImageKey&) const = default;
    };
    struct ImageKeyHash {
        std::size_t operator()(const ImageKey& key) const;
    };

    int FaceFor(std::u32string_view rest, int previous);

    FT_LibraryRec_* m_Library = nullptr;
    std::vector<std::unique_ptr<Face>> m_Faces;
    std::unordered_map<ImageKey, GlyphImage, ImageKeyHash> m_Images;
};

}  // namespace kelvario
