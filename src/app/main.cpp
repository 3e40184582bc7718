/*
 * Runs the game in a window, from the command line to the exit code. After the options are read,
 * Play opens the window, builds the Application and runs the frames. How the game ended comes back
 * as a QuitRequest, whose message goes to stderr and whose code the process returns.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/guarded.h"
#include "engine/platform/memory_pools.h"
#include "engine/platform/window_loop.h"
#include "engine/render/sprite.h"

namespace kelvario {
namespace {

constexpr const char* kIcon = "Common/Common_Star";

// Keeps the sound card open while it lives.
struct SoundOutput {
    SoundOutput() { Audio::OpenDevice(); }
    ~SoundOutput() { Audio::CloseDevice(); }
};

// The usual size gives way to a small desktop; one that was asked for does not.
Window::Sizing SizingOf(const LaunchOptions& options) {
    // A default LaunchOptions holds the usual size, so 540 by 960 gives FitDesktop and 720 by 1280
    // gives Exact.
    const LaunchOptions usual;
    const bool isUsual = options.width == usual.width && options.height == usual.height;
    return isUsual ? Window::Sizing::FitDesktop : Window::Sizing::Exact;
}

// The locals are destroyed in reverse order: the sound card closes first, then the Application
// goes with its engine, and the window goes last. An error during the setup passes on to main,
// while one from the frames becomes a quit request.
Engine::QuitRequest Play(const LaunchOptions& options) {
    Window window(Window::Kind::Visible, {options.width, options.height}, SizingOf(options));
    const Application application(options);
    const SoundOutput sound;
    Guarded([&] { window.SetIcon(Assets::LoadNamed<Sprite>(kIcon)->Pixels()); });
    window.Show();
    try {
        WindowLoop(window).Run();
    } catch (const std::exception& error) {
        // The player's progress is saved all the same.
        Engine::RequestQuit(EXIT_FAILURE, error.what());
    }
    // A normal end and a failed frame both come through here, and the request is read before the
    // Application is destroyed.
    Engine::Quit();
    return Engine::RequestedQuit().value_or(Engine::QuitRequest());
}

}  // namespace
}  // namespace kelvario

int main(int argc, char** argv) {
    using namespace kelvario;
    LimitMemoryPools();
    const CommandLine commandLine = ParseCommandLine(Program::Game, argc, argv);
    if (commandLine.exitCode) {
        return *commandLine.exitCode;
    }
    Engine::QuitRequest ending;
    try {
        ending = Play(commandLine.options);
    } catch (const std::exception& error) {
        ending = {EXIT_FAILURE, error.what()};
    }
    if (!ending.message.empty()) {
        fmt::print(stderr, "kelvario: {}\n", ending.message);
    }
    return ending.exitCode;
}
