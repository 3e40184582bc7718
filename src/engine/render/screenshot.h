#pragma once

#include <string>

#include "engine/render/bitmap.h"

// Pictures of the scene as it stands, at the screen's size. No window or display is needed; the first call starts the
// graphics driver. Failures are thrown as std::runtime_error.
namespace kelvario::Screenshot {

struct Shot {
    Bitmap image;
    int drawCalls = 0;
};

Shot Take();
void Save(const std::string& pngFile);

}  // namespace kelvario::Screenshot
