#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

namespace kelvario {

// A recolouring that is baked into the cached pixels, so that one shader and one draw call serve all of them.
enum class Tone : std::uint8_t { Normal, Grey, White };

// A picture's pixels halved a number of times, with the extent of the whole picture in those pixels: a side of odd
// length leaves the last pixel only half covered.
struct HalvedBitmap {
    HalvedBitmap(Bitmap full, int halvings)
        : width(std::ldexp(static_cast<float>(full.width), -halvings)),
          height(std::ldexp(static_cast<float>(full.height), -halvings)),
          pixels(std::move(full)) {
        for (int step = 0; step < halvings; ++step) {
            pixels = pixels.Halved();
        }
    }

    float width;
    float height;
    Bitmap pixels;
};

// The side of a picture's pixels once halved so many times.
constexpr int HalvedSide(int side, int halvings) {
    for (int step = 0; step < halvings; ++step) {
        side = (side + 1) / 2;
    }
    return side;
}

// What a picture's full pixels will be, told before they are read.
struct PictureShape {
    int width = 0;
    int height = 0;
    bool isOpaque = false;
};

// Anything that can be put on a quad: a sprite or a glyph. Its pixels are asked for only when it is really drawn, and
// again if the texture cache has dropped them since. Always owned by a shared pointer.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    virtual ~Picture() = default;
    virtual Bitmap Pixels() const = 0;
    // What the texture cache uploads. A picture that keeps smaller copies hands out the nearest one.
    virtual HalvedBitmap HalvedPixels(int halvings) const { return {Pixels(), halvings}; }
    // A picture that can tell its shape without reading its pixels has them read on a worker thread, together with the
    // others first drawn in the same frame: its HalvedPixels must then be safe on any thread.
    virtual std::optional<PictureShape> Shape() const { return std::nullopt; }

private:
    friend class TextureCache;
    // Where the texture cache last found this picture: it draws the same ones every frame. A copy of the picture
    // starts without, since the place is this picture's own.
    struct CachedPlace {
        CachedPlace() = default;
        CachedPlace(const CachedPlace& /*other*/) {}
        // Copies nothing, so assigning a place to itself is no special case.
        CachedPlace& operator=(const CachedPlace& /*other*/) {  // NOLINT(bugprone-unhandled-self-assignment)
            return *this;
        }
        ~CachedPlace() = default;

        std::uint64_t generation = 0;
        Tone tone{};
        int halvings = 0;
        void* entry = nullptr;
    };
    mutable CachedPlace m_CachedPlace;
};

// A picture that is kept in memory.
class BitmapPicture final : public Picture {
public:
    explicit BitmapPicture(Bitmap bitmap) : m_Bitmap(std::move(bitmap)) {}
    Bitmap Pixels() const override { return m_Bitmap; }

private:
    Bitmap m_Bitmap;
};

}  // namespace kelvario
