#include "engine/render/screenshot.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace kelvario::Screenshot {
namespace {

struct Camera {
    Window window{Window::Kind::Offscreen, WindowSize{1, 1}};
    Renderer renderer;
};

}  // namespace

Shot Take() {
    Renderer& renderer = RunState<Camera>().renderer;
    const WindowSize size{Screen::PixelWidth(), Screen::PixelHeight()};
    Bitmap image = renderer.DrawToBitmap(size.width, size.height, CanvasArea(size));
    return {std::move(image), renderer.DrawCalls()};
}

void Save(const std::string& pngFile) {
    if (!Files::WriteAtomically(pngFile, Take().image.ToPng())) {
        throw std::runtime_error(fmt::format("{} cannot be written", pngFile));
    }
}

}  // namespace kelvario::Screenshot
