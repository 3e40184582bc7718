#pragma once

#include <optional>
#include <string>

namespace kelvario {

// One run of the engine. Whoever drives it (the window, the play driver, a test) makes one, sets the screen's size
// and calls RunFrame; its end destroys the scene and resets every run state.
class Engine {
public:
    struct QuitRequest {
        int exitCode = 0;
        std::string message;
    };

    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Does everything but draw. Nothing happens while the game is paused.
    static void RunFrame(double realSeconds);

    // Losing the focus releases the pointer.
    static void SetFocus(bool hasFocus);

    // The phone's pause: reports the lost focus and then the pause; resuming reports both the other way round.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // What closing the window does: pauses, and reports the quit. Without it the run ends as if it had been killed.
    static void Quit();

    // Asks whoever drives the engine to quit after this frame, and to show the message if there is one.
    static void RequestQuit(int exitCode = 0, std::string message = {});
    static const std::optional<QuitRequest>& RequestedQuit();
};

}  // namespace kelvario
