#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace kelvario {

// The nine-slice borders of a sprite, in canvas units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// What a pack knows about one sprite without touching its pixels.
struct PackedSprite {
    std::string name;
    float left = 0;  // the symbol's view box, in canvas units with y down
    float top = 0;
    float width = 0;
    float height = 0;
    SpriteBorder border;
    int fullWidth = 0;  // pixels, before the transparent margin was trimmed
    int fullHeight = 0;
    PixelRect trimmed;
    bool isOpaque = false;
    std::uint32_t dataOffset = 0;  // from the start of the file
    std::uint32_t dataSize = 0;
    std::uint32_t halvedOffset = 0;  // the copy halved once, or nothing: see kLeastHalvedPixels
    std::uint32_t halvedSize = 0;

    bool HasHalvedCopy() const { return halvedSize > 0; }
};

// The compiled form of an SVG sheet: an index, then each sprite's pixels compressed on their own, so that the game
// unpacks only what it draws. Damaged files make these functions throw ContentError.
namespace SpritePack {

inline constexpr std::string_view kExtension = ".sprites";
// The file in each folder that names the folder's packs, one to a line.
inline constexpr std::string_view kListName = "sprites.atlas";

// A picture of this many pixels or more is mostly drawn at half its size or less, as a backdrop on a small window
// is. Its pack also keeps it halved once, as Bitmap::Halved makes it, so that it is neither unpacked whole nor halved
// while the screen waits.
inline constexpr std::size_t kLeastHalvedPixels = std::size_t{1} << 20;

// `pictures[i]` holds the trimmed pixels of `sprites[i]`.
std::string Encode(std::vector<PackedSprite> sprites, const std::vector<Bitmap>& pictures);
std::vector<PackedSprite> ReadIndex(const std::string& file);
Bitmap ReadPixels(const std::string& file, const PackedSprite& sprite);
// The copy halved once; only for a sprite that HasHalvedCopy.
Bitmap ReadHalvedPixels(const std::string& file, const PackedSprite& sprite);

}  // namespace SpritePack
}  // namespace kelvario
