/*
 * Draws the scene into a hidden window that lives in the run's state, reads the picture back and
 * can write it out as PNG. Save takes a fresh picture through Take at each call.
 */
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

// An unseen window, so that a screenshot goes through exactly what the player's picture goes through.
struct Camera {
    explicit Camera(WindowSize size) : window(Window::Kind::Offscreen, size) {}

    // Declared before the renderer, so it is built first and destroyed last, since the renderer
    // needs a current context throughout its life.
    Window window;
    Renderer renderer;
};

}  // namespace

Shot Take() {
    const WindowSize size{Screen::PixelWidth(), Screen::PixelHeight()};
    std::optional<Camera>& camera = RunState<std::optional<Camera>>();
    // The window and its renderer are kept between calls and built anew only when the screen's
    // size has changed.
    if (!camera || camera->window.Size() != size) {
        camera.emplace(size);
    }
    camera->renderer.Draw(size.width, size.height, CanvasArea(size));
    return {camera->renderer.ReadSurface(size.width, size.height), camera->renderer.DrawCalls()};
}

void Save(const std::string& pngFile) {
    if (!Files::WriteAtomically(pngFile, Take().image.ToPng())) {
        throw std::runtime_error(fmt::format("{} cannot be written", pngFile));
    }
}

}  // namespace kelvario::Screenshot
