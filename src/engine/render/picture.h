#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace kelvario {

// Anything that can be put on a quad: a sprite or a glyph. Its pixels are asked for only when it is really drawn, and
// again if the texture cache has dropped them since. Always owned by a shared pointer.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    virtual ~Picture() = default;
    virtual Bitmap Pixels() const = 0;
};

// A picture that is kept in memory.
class BitmapPicture final : public Picture {
public:
    explicit BitmapPicture(Bitmap bitmap) : m_Bitmap(std::move(bitmap)) {}
    Bitmap Pixels() const override { return m_Bitmap; }

private:
    Bitmap m_Bitmap;
};

// A recolouring that is baked into the cached pixels, so that one shader and one draw call serve all of them.
enum class Tone : std::uint8_t { Normal, Grey, White };

}  // namespace kelvario
