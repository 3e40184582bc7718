#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace kelvario {

// The library's renderer for one SVG document. Its faults are thrown as ContentError.
class Rasteriser {
public:
    Rasteriser(std::string name, const std::string& svg);

    // The element with this id alone, on a page of `size` units, as a picture of that many pixels.
    Bitmap Draw(const std::string& id, Vec2 size, int width, int height) const;

private:
    std::string m_Name;
    std::shared_ptr<void> m_Handle;
};

}  // namespace kelvario
