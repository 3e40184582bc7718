#pragma once

#include "engine/core/math.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace kelvario {

// Drives the engine from a window: input, at most 60 frames a second, and drawing. Minimising is the phone's pause.
class WindowLoop {
public:
    explicit WindowLoop(Window& window) : m_Window(window) {}

    // Returns when the window is closed, the process is asked to end, or the game asks to quit.
    void Run();
    void Draw();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void FollowKeyboard() const;
    Vec2 ToCanvas(int x, int y) const;

    Window& m_Window;
    Renderer m_Renderer;
    bool m_IsClosed = false;
};

}  // namespace kelvario
