#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvario {

// One pixel with its colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// A rectangle of whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    static std::optional<Bitmap> FromPng(std::string_view bytes);
    std::string ToPng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool IsEmpty() const { return pixels.empty(); }
    bool IsOpaque() const;

    // The smallest rectangle around everything that shows.
    PixelRect VisibleBounds() const;
    // The pixels of `area`. Where it reaches outside, the edge pixels repeat.
    Bitmap Cropped(const PixelRect& area) const;
    // Half the width and height, rounded up, each pixel the mean of four.
    Bitmap Halved() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace kelvario
