#pragma once

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace kelvario {

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

// A window with a current OpenGL ES 2 context. Failing to open throws std::runtime_error with a message for the player.
class Window {
public:
    enum class Kind { Visible, Offscreen };
    enum class Sizing { Exact, FitDesktop };

    // It stays hidden until Show, so that a launch that fails flashes no window.
    Window(Kind kind, WindowSize size, Sizing sizing = Sizing::Exact);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In the units of mouse positions, and in pixels. They differ on dense displays.
    WindowSize Size() const;
    WindowSize PixelSize() const;

    void Show();
    void Present();
    void SetIcon(const Bitmap& icon);

private:
    void Open(Kind kind, WindowSize size);
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

// Where the canvas lies on a surface: as large as fits, in the middle.
PixelRect CanvasArea(WindowSize surface);

}  // namespace kelvario
