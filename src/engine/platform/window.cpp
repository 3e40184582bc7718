/*
 * Opens an SDL window with an OpenGL ES 2 context, and works out where the canvas goes on a
 * surface. The constructor sets hints first, then starts SDL's video part, then lets Open create
 * window and context. Close undoes these steps in reverse and serves both the destructor and a
 * constructor that fails halfway.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <string_view>

#include "engine/core/numbers.h"
#include "engine/core/screen.h"

namespace kelvario {
namespace {

constexpr WindowSize kSmallestSize{120, 120};
constexpr int kTitleBarHeight = 40;

// Only the height is limited, and the width follows in proportion. For 1080 by 1920 on a desktop
// with 1040 usable rows, the height becomes 1000 and the width 1080 * 1000 / 1920 = 562. The
// height passed in must not be zero.
WindowSize FittedToDesktop(WindowSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return size;
    }
    const int height = std::min(size.height, std::max(desktop.h - kTitleBarHeight, kSmallestSize.height));
    return {size.width * height / size.height, height};
}

// With no display, SDL falls back to a driver whose windows nobody can see. That is right only if it was asked for.
bool HasFallenBackToNothing() {
    // Needs a started video subsystem: before that SDL returns null, which a string_view cannot be
    // made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment variable of that name, so a driver chosen there counts
    // as asked for.
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// Copies SDL's error text at once, so the clean-up that follows a throw cannot change the message.
std::runtime_error Failure(std::string_view what) {
    return std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

Window::Window(Kind kind, WindowSize size, Sizing sizing) {
    // Hints come before SDL_InitSubSystem, which reads the driver and signal ones as it starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Kind::Offscreen) {
        // The override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // SDL turns an interrupt into a quit only if nobody ignores it, and a shell does for its background jobs.
        std::signal(SIGINT, SIG_DFL);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Failure("There is no display to open a window on");
    }
    try {
        Open(kind, sizing == Sizing::FitDesktop ? FittedToDesktop(size) : size);
    } catch (...) {
        // A destructor does not run for an object whose constructor throws, so the clean-up has to
        // happen here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

WindowSize Window::Size() const {
    WindowSize size;
    SDL_GetWindowSize(m_Window, &size.width, &size.height);
    return size;
}

WindowSize Window::PixelSize() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(m_Window, &size.width, &size.height);
    return size;
}

void Window::Show() {
    SDL_ShowWindow(m_Window);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

void Window::SetIcon(const Bitmap& icon) {
    constexpr int kBitsPerPixel = 32;
    // The surface borrows the bitmap's pixels, and SDL only reads them despite the cast.
    // SDL_SetWindowIcon keeps its own copy, so the surface can go right after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, kBitsPerPixel,
        icon.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void Window::Open(Kind kind, WindowSize size) {
    if (kind == Kind::Visible && HasFallenBackToNothing()) {
        throw std::runtime_error("There is no display to open a window on. kelvario-play runs the game without one.");
    }
    // These attributes affect only windows and contexts created afterwards, so they must precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    m_Window =
        SDL_CreateWindow("Kelvario", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window == nullptr) {
        throw Failure("The window cannot be opened");
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (m_Context == nullptr) {
        throw Failure("OpenGL ES 2 is not available");
    }
    if (kind == Kind::Visible) {
        SDL_SetWindowMinimumSize(m_Window, kSmallestSize.width, kSmallestSize.height);
        // Makes Present wait for the display's refresh where the driver supports it.
        SDL_GL_SetSwapInterval(1);
    }
}

// The context goes before its window, and the null checks cover an Open that stopped early. The
// last call balances the successful SDL_InitSubSystem in the constructor.
void Window::Close() {
    if (m_Context != nullptr) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The tighter direction sets the scale. A canvas of 100 by 200 on a surface of 500 by 800 gets
// min(5, 4) = 4, so it is 400 by 800 with bars of 50 left and right.
PixelRect CanvasArea(WindowSize surface) {
    const Vec2 canvas = Screen::CanvasSize();
    const float scale = std::min(surface.width / canvas.x, surface.height / canvas.y);
    // Rounding must not leave a bar of one pixel.
    const auto side = [](float length, int room) {
        // With a room of 800, a length of 798.6 fills it and 798.4 does not. The lower bound of 1
        // keeps a very thin canvas from vanishing.
        return length > room - 1.5f ? room : std::max(1, Numbers::ToInt(length));
    };
    const int width = side(canvas.x * scale, surface.width);
    const int height = side(canvas.y * scale, surface.height);
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

}  // namespace kelvario
