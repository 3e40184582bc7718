/*
 * Runs the game in a window by taking turns between SDL events and engine frames. Run keeps the
 * time and passes events to Handle, which feeds Pointer and Keyboard or, for window events,
 * changes pause and focus. Mouse positions go through ToCanvas first. After each engine frame,
 * FollowKeyboard and Draw bring the window up to date. While the engine is paused no frames run,
 * and only quit and window events have an effect.
 */
#include "engine/platform/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/pointer.h"

namespace kelvario {
namespace {

using Clock = std::chrono::steady_clock;

// The cast to whole clock ticks lets the sum with a time point be stored as one again. With
// nanosecond ticks it is 16,666,666.
constexpr auto kFrameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
// A signal does not end a wait for events, so a paused game looks up this often.
constexpr int kPausedWaitMilliseconds = 200;

void HandleKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) {
        Keyboard::Press(Keyboard::Key::Backspace);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Keyboard::Press(Keyboard::Key::Enter);
    } else if (key == SDLK_ESCAPE) {
        Keyboard::Press(Keyboard::Key::Escape);
    }
}

// One change of the window can bring several events, so engine and audio are switched only when
// the state differs.
void SetPaused(bool paused) {
    if (paused != Engine::IsPaused()) {
        Engine::SetPaused(paused);
        Audio::SetSuspended(paused);
    }
}

}  // namespace

void WindowLoop::Run() {
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!m_IsClosed && !Engine::RequestedQuit()) {
        SDL_Event event;
        if (Engine::IsPaused()) {
            if (SDL_WaitEventTimeout(&event, kPausedWaitMilliseconds) != 0) {
                Handle(event);
            }
            // Both times move along with the pause, so the first frame after it does not receive
            // the whole pause as elapsed time.
            lastFrame = nextFrame = Clock::now();
            continue;
        }
        // Taken before the events are handled, so the time they cost counts towards the next
        // frame.
        const Clock::time_point now = Clock::now();
        while (SDL_PollEvent(&event) != 0) {
            Handle(event);
        }
        // An event may just have closed or paused the game, and the loop's head decides what
        // follows.
        if (m_IsClosed || Engine::IsPaused()) {
            continue;
        }
        Engine::RunFrame(std::chrono::duration<double>(now - lastFrame).count());
        lastFrame = now;
        FollowKeyboard();
        Draw();
        // A late frame is not made up for.
        nextFrame = std::max(nextFrame + kFrameTime, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void WindowLoop::Draw() {
    // The first frames go on undrawn while the drawing code compiles: the window shows nothing yet anyway.
    if (m_Renderer.IsCompiling()) {
        return;
    }
    const WindowSize size = m_Window.PixelSize();
    m_Renderer.Draw(size.width, size.height, CanvasArea(size));
    m_Window.Present();
}

// Quit and window events are tested before the pause check, as otherwise a paused game could be
// neither resumed nor closed.
void WindowLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        m_IsClosed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindow(event.window);
    } else if (Engine::IsPaused()) {
        return;
    } else if (event.type == SDL_MOUSEMOTION) {
        Pointer::Move(ToCanvas(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        // The bars beside the canvas are not part of the game, whatever waits off screen behind them.
        if (const Vec2 position = ToCanvas(event.button.x, event.button.y); Screen::CanvasRect().Contains(position)) {
            Pointer::Press(position);
        }
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        // Unlike a press, a release counts outside the canvas too, so a drag that ends over a bar
        // still ends.
        Pointer::Release(ToCanvas(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        Pointer::Wheel(Pointer::Position(), {event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_TEXTINPUT) {
        Keyboard::Type(event.text.text);
    } else if (event.type == SDL_KEYDOWN) {
        // SDL repeats this event while a key is held, so holding Backspace keeps deleting.
        HandleKey(event.key.keysym.sym);
    }
}

void WindowLoop::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Engine::SetFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        default:
            break;
    }
}

// Compares with SDL's own state, so text input is started or stopped only on a change.
void WindowLoop::FollowKeyboard() const {
    const bool isOn = SDL_IsTextInputActive() == SDL_TRUE;
    if (Keyboard::IsWanted() && !isOn) {
        SDL_StartTextInput();
    } else if (!Keyboard::IsWanted() && isOn) {
        SDL_StopTextInput();
    }
}

// Uses Size, not PixelSize, because mouse events come in window units. The result has its origin
// in the canvas centre with y up, and the added half aims at the middle of a pixel. With an area
// from x = 50, 400 wide, and a canvas 100 wide, x = 449 gives 399.5 / 400 - 0.5 = 0.49875, or
// 49.875 on the canvas.
Vec2 WindowLoop::ToCanvas(int x, int y) const {
    const PixelRect area = CanvasArea(m_Window.Size());
    const Vec2 fromCentre{(x + 0.5f - area.x) / area.width - 0.5f, 0.5f - (y + 0.5f - area.y) / area.height};
    return fromCentre * Screen::CanvasSize();
}

}  // namespace kelvario
