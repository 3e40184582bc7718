/*
 * Reads, writes and reshapes pictures in memory. Pixels are premultiplied: FromPng multiplies the
 * colours by alpha and ToPng divides it out again, so the methods between them can copy and
 * average channels directly. Cropped and Halved build new bitmaps and leave the source as it is.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace kelvario {
namespace {

constexpr int kChannels = 4;
constexpr int kFull = 255;
constexpr int kLargestSide = 4096;

// The added 2 rounds to nearest: 1, 1, 0, 0 gives 4 / 4 = 1. Taking int keeps the sum from
// overflowing a byte.
std::uint8_t Mean(int a, int b, int c, int d) {
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

Pixel Premultiplied(const std::uint8_t* straight) {
    const auto scale = [&](int value) { return static_cast<std::uint8_t>((value * straight[3] + kFull / 2) / kFull); };
    return {scale(straight[0]), scale(straight[1]), scale(straight[2]), straight[3]};
}

// Returning early at alpha 0 avoids a division by zero. The division rounds down, so a trip
// through both forms can lose a little: 200 at alpha 128 is stored as 100 and comes back as 199.
// The minimum catches colours brighter than their alpha.
Pixel Straightened(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == kFull) {
        return pixel;
    }
    const auto scale = [&](int value) { return static_cast<std::uint8_t>(std::min(kFull, value * kFull / pixel.a)); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

// Widening before the multiplication makes the pixel count a std::size_t product.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // The size comes from the header alone, so a picture that is too large is turned away before
    // its pixels are decoded.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || std::max(width, height) > kLargestSide) {
        return std::nullopt;
    }
    // Asking for four channels makes stb convert other layouts, with full alpha where the file has
    // none.
    stbi_uc* decoded = stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels);
    if (decoded == nullptr) {
        return std::nullopt;
    }
    Bitmap bitmap(width, height);
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) {
        bitmap.pixels[index] = Premultiplied(decoded + index * kChannels);
    }
    stbi_image_free(decoded);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::vector<Pixel> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), Straightened);
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &png, width, height, kChannels, straight.data(), width * kChannels);
    return png;
}

bool Bitmap::IsOpaque() const {
    // An empty bitmap counts as not opaque, although all_of would be true for it.
    return !IsEmpty() && std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == kFull; });
}

// The bounds start inside out, so a right edge still at -1 means that no pixel was visible. Rows
// are visited from the top, so the last hit is the bottom.
PixelRect Bitmap::VisibleBounds() const {
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// The area may reach beyond the picture, whose edge pixels are then repeated. For a width of 10
// and an area from x = -2, 15 wide, first is 2 and end is 12: columns 0 and 1 repeat the left
// pixel, 2 to 11 are copied, and 12 to 14 repeat the right one.
Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap result(area.width, area.height);
    if (IsEmpty() || result.IsEmpty()) {
        return result;
    }
    const int first = std::clamp(-area.x, 0, area.width);
    // Never below first, so an area entirely beside the picture copies nothing and is filled from
    // one edge.
    const int end = std::clamp(width - area.x, first, area.width);
    for (int y = 0; y < area.height; ++y) {
        const Pixel* from = &At(0, std::clamp(area.y + y, 0, height - 1));
        Pixel* to = &result.At(0, y);
        std::fill(to, to + first, from[0]);
        if (end > first) {
            std::copy(from + area.x + first, from + area.x + end, to + first);
        }
        std::fill(to + end, to + area.width, from[width - 1]);
    }
    return result;
}

// Odd sizes round up, and the last column or row is paired with itself: a width of 5 gives 3,
// whose last column reads column 4 twice. As colours are premultiplied, fully transparent pixels
// do not bleed theirs into the mean.
Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
        Pixel* to = &half.At(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            const Pixel a = upper[left];
            const Pixel b = upper[right];
            const Pixel c = lower[left];
            const Pixel d = lower[right];
            to[x] = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                     Mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

}  // namespace kelvario
