/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into pictures with FreeType.
 * Fonts::Shape cuts the text into runs that share a face and has each Face shape its run;
 * Fonts::Image later rasterises a glyph through the same face and caches the result. Both
 * libraries open the same font file, so a glyph index from shaping also fits rasterising. Lengths
 * leave here in ems, which keeps layout independent of the raster size.
 */
#include "engine/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"

namespace kelvario {
namespace {

// These values index kFontFiles and m_Faces and are stored in GlyphId::face, so all of them must
// keep the same order.
enum FaceIndex { kMain, kFallback, kEmoji };

constexpr std::array kFontFiles{
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

// The main typeface is a little thin beside the art, so its strokes are widened by this many ems.
constexpr float kEmbolden = 0.03f;
// FreeType measures outlines in 64ths of a pixel.
constexpr float kSubpixels = 64;

// The next three characters belong to the one before them, so FaceFor leaves them in its face.
constexpr char32_t kEmojiSelector = 0xfe0f;
constexpr char32_t kJoiner = 0x200d;
constexpr char32_t kKeycap = 0x20e3;
// From here on a character is tried in the emoji face first. Earlier ones, such as digits, go
// there only when the selector follows them.
constexpr char32_t kFirstSymbol = 0x231a;

// Glyphs are not snapped to pixels, so that text can glide and pulse. Small ones stay crisp by being rasterised larger
// than they are shown; sizes come in steps so that a scaling text needs only a few.
int RasterSize(float pixelsPerEm) {
    constexpr std::array kSizes{16, 24, 32, 44, 60, 80, 108, 144, 192, 256};
    constexpr float kSmallText = 40;
    // At 20 pixels per em this wants max(22, 29) = 29 and gets 32; at 100 it wants max(110, 58) =
    // 110 and gets 144. Beyond the last step, 256 is used and the picture is scaled up.
    const float wanted = std::max(pixelsPerEm * 1.1f, std::min(pixelsPerEm, kSmallText) * 1.45f);
    const auto size = std::ranges::find_if(kSizes, [&](int candidate) { return candidate >= wanted; });
    return size == kSizes.end() ? kSizes.back() : *size;
}

Bitmap ToBitmap(const FT_Bitmap& source, int margin) {
    Bitmap bitmap(static_cast<int>(source.width) + 2 * margin, static_cast<int>(source.rows) + 2 * margin);
    for (int y = 0; y < static_cast<int>(source.rows); ++y) {
        const std::uint8_t* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < static_cast<int>(source.width); ++x) {
            Pixel& pixel = bitmap.At(x + margin, y + margin);
            if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
                const int at = 4 * x;
                pixel = {row[at + 2], row[at + 1], row[at], row[at + 3]};
            } else {
                // Coverage in all four channels is white with premultiplied alpha, the same form
                // in which FreeType delivers colour bitmaps.
                pixel = {row[x], row[x], row[x], row[x]};
            }
        }
    }
    return bitmap;
}

// Finds inked pixels with a neighbour that is not fully covered. It reads all four neighbours, so
// the pixel must not lie on the bitmap's border.
bool IsOnEdge(const Bitmap& shape, int x, int y) {
    const int inner =
        std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a});
    return shape.At(x, y).a != 0 && inner < UINT8_MAX;
}

// Grows a white shape by stamping a disc along its edge. Unlike a stroked path this leaves no holes where the outline
// is wider than a letter's counter. The shape must have a margin wider than `radius`.
Bitmap Grown(const Bitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Each cell holds how far it lies inside the radius, in units of coverage. For a
            // radius of 2.5, a cell at distance 2 holds 127 and one at distance 3 holds -127.
            disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * UINT8_MAX));
        }
    }
    // Edges are read from `shape` and stamped into `grown`, so that new ink does not grow again.
    Bitmap grown = shape;
    for (int y = reach; y < shape.height - reach; ++y) {
        for (int x = reach; x < shape.width - reach; ++x) {
            if (!IsOnEdge(shape, x, y)) {
                continue;
            }
            const int coverage = shape.At(x, y).a;
            const int* stamp = disc.data();
            for (int row = y - reach; row <= y + reach; ++row) {
                for (Pixel* pixel = &grown.At(x - reach, row); pixel <= &grown.At(x + reach, row); ++pixel) {
                    // The pixel's present alpha is the lower bound, so overlapping stamps keep the
                    // strongest value. A full edge pixel adds 255 to the cell: at distance 3 in
                    // the example above, 255 - 127 = 128, a soft rim.
                    pixel->a = static_cast<std::uint8_t>(std::clamp<int>(*stamp++ + coverage, pixel->a, UINT8_MAX));
                }
            }
        }
    }
    // The stamps changed alpha alone; the colour channels must follow it to stay premultiplied
    // white.
    for (Pixel& pixel : grown.pixels) {
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    }
    return grown;
}

}  // namespace

// One font file, opened for shaping and for rasterising only when each is first needed.
class Fonts::Face {
public:
    explicit Face(int index) : m_Index(index) {}
    ~Face() {
        // Either handle is null if it was never needed, and its call then does nothing.
        hb_font_destroy(m_Shaper);
        FT_Done_Face(m_Rasteriser);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool Has(char32_t character) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(Shaper(), character, &glyph) != 0;
    }

    void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) {
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                            0, -1);
        // Set explicitly, because the guess below would otherwise take the language from the
        // system's locale.
        hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(Shaper(), buffer, nullptr, 0);
        unsigned int count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        // The font has no scale set, so HarfBuzz answers in font units: an advance of 600 at 1000
        // units per em becomes 0.6.
        const float em = static_cast<float>(hb_face_get_upem(hb_font_get_face(Shaper())));
        for (unsigned int index = 0; index < count; ++index) {
            glyphs.push_back({{m_Index, infos[index].codepoint},
                              text[infos[index].cluster],
                              places[index].x_advance / em,
                              places[index].x_offset / em,
                              places[index].y_offset / em});
        }
        hb_buffer_destroy(buffer);
    }

    GlyphImage Rasterise(FT_Library library, std::uint32_t glyph, int size, float outline) {
        // A blank such as a space has no bitmap and gives an empty image, just as a failure does.
        if (!Open(library) || !Render(glyph, size) || m_Rasteriser->glyph->bitmap.width == 0) {
            return {};
        }
        const FT_GlyphSlot slot = m_Rasteriser->glyph;
        // The size is read back from the face because emoji ignore the requested one.
        const float em = m_Rasteriser->size->metrics.y_ppem;
        // The extra pixel keeps a clear border around the ink, which Grown and IsOnEdge need in
        // order to read and stamp inside the bitmap.
        const int margin = static_cast<int>(std::ceil(outline * em)) + 1;
        Bitmap bitmap = ToBitmap(slot->bitmap, margin);
        if (outline > 0) {
            bitmap = Grown(bitmap, outline * em);
        }
        GlyphImage image;
        image.left = (slot->bitmap_left - margin) / em;
        // FreeType gives the top row's height above the baseline. With a top of 20, 25 rows and a
        // margin of 3, the bottom is 20 + 3 - 31 = -8 pixels.
        image.bottom = (slot->bitmap_top + margin - bitmap.height) / em;
        image.width = bitmap.width / em;
        image.height = bitmap.height / em;
        image.pixelsPerEm = em;
        image.picture = std::make_shared<BitmapPicture>(std::move(bitmap));
        return image;
    }

private:
    hb_font_t* Shaper() {
        if (m_Shaper == nullptr) {
            hb_blob_t* file = hb_blob_create_from_file(kFontFiles[m_Index]);
            if (hb_blob_get_length(file) == 0) {
                // Shaping goes on with an empty face that has no glyphs, so Has answers false. The
                // message appears once, as m_Shaper is set from then on.
                Log::Error("The font {} is not installed.", kFontFiles[m_Index]);
            }
            hb_face_t* face = hb_face_create(file, 0);
            m_Shaper = hb_font_create(face);
            // The font holds a reference to the face, and the face to the file, so the local ones
            // can go.
            hb_face_destroy(face);
            hb_blob_destroy(file);
        }
        return m_Shaper;
    }

    bool Open(FT_Library library) {
        return m_Rasteriser != nullptr || FT_New_Face(library, kFontFiles[m_Index], 0, &m_Rasteriser) == 0;
    }

    bool Render(std::uint32_t glyph, int size) {
        if (m_Index == kEmoji) {
            // Emoji come as ready-made colour bitmaps, so the first size in the file is selected
            // and no outline is rendered.
            return FT_Select_Size(m_Rasteriser, 0) == 0 && FT_Load_Glyph(m_Rasteriser, glyph, FT_LOAD_COLOR) == 0;
        }
        if (FT_Set_Pixel_Sizes(m_Rasteriser, 0, size) != 0 ||
            FT_Load_Glyph(m_Rasteriser, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            return false;
        }
        if (m_Index == kMain) {
            const FT_Pos strength = std::lround(kEmbolden * size * kSubpixels);
            FT_Outline_Embolden(&m_Rasteriser->glyph->outline, strength);
            // Emboldening pushes the outline right and up, and moving it back by half the strength
            // centres it again. At size 60 the strength is 115, or about 1.8 pixels.
            FT_Outline_Translate(&m_Rasteriser->glyph->outline, -strength / 2, -strength / 2);
        }
        return FT_Render_Glyph(m_Rasteriser->glyph, FT_RENDER_MODE_NORMAL) == 0;
    }

    int m_Index;
    hb_font_t* m_Shaper = nullptr;
    FT_Face m_Rasteriser = nullptr;
};

Fonts::Fonts() {
    for (const int index : {kMain, kFallback, kEmoji}) {
        m_Faces.push_back(std::make_unique<Face>(index));
    }
}

Fonts::~Fonts() {
    // The faces must close first, because FT_Done_FreeType also frees any face still open, and
    // they would then be freed twice.
    m_Faces.clear();
    FT_Done_FreeType(m_Library);
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs;
    std::size_t start = 0;
    while (start < text.size()) {
        const int face = FaceFor(text.substr(start), kMain);
        std::size_t end = start + 1;
        // Passing the run's own face keeps joiners and selectors in the run, so HarfBuzz sees a
        // joined emoji whole.
        while (end < text.size() && FaceFor(text.substr(end), face) == face) {
            ++end;
        }
        m_Faces[face]->Shape(text.substr(start, end - start), glyphs);
        start = end;
    }
    return glyphs;
}

std::size_t Fonts::ImageKeyHash::operator()(const ImageKey& key) const {
    std::size_t hash = std::hash<std::uint32_t>{}(key.index);
    for (const std::size_t part :
         {std::hash<int>{}(key.face), std::hash<int>{}(key.size), std::hash<float>{}(key.outline)}) {
        hash = hash * 31 + part;
    }
    return hash;
}

const GlyphImage& Fonts::Image(GlyphId glyph, float pixelsPerEm, float outline) {
    // Emoji have one raster size, so all scales share the same entry under size 0.
    const int size = IsColored(glyph) ? 0 : RasterSize(pixelsPerEm);
    const ImageKey key{glyph.index, glyph.face, size, outline};
    if (const auto found = m_Images.find(key); found != m_Images.end()) {
        return found->second;
    }
    if (m_Library == nullptr) {
        FT_Init_FreeType(&m_Library);
    }
    GlyphImage image = m_Faces[glyph.face]->Rasterise(m_Library, glyph.index, size, outline);
    // Empty images are cached as well, so a blank or failed glyph is not tried again. The
    // reference stays valid because a rehash does not move the map's elements and none are erased.
    return m_Images.emplace(key, std::move(image)).first->second;
}

bool Fonts::IsColored(GlyphId glyph) {
    return glyph.face == kEmoji;
}

int Fonts::FaceFor(std::u32string_view rest, int previous) {
    const char32_t character = rest.front();
    if (character == kEmojiSelector || character == kJoiner || character == kKeycap) {
        return previous;
    }
    const bool asksForEmoji = character >= kFirstSymbol || (rest.size() > 1 && rest[1] == kEmojiSelector);
    if (asksForEmoji && m_Faces[kEmoji]->Has(character)) {
        return kEmoji;
    }
    // The fallback is not asked: it also receives characters that no face has.
    return m_Faces[kMain]->Has(character) ? kMain : kFallback;
}

}  // namespace kelvario
