/*
 * Runs one frame of the game in a fixed order and passes changes of focus, pause and quit on to
 * the current scene. The flags lie in a run state, not in the Engine object, so the static methods
 * need no instance. Quit goes through SetPaused and that through SetFocus; each compares the old
 * flag with the new one, so a repeated call reports nothing.
 */
#include "engine/engine.h"

#include "engine/core/clocks.h"
#include "engine/core/frame_loop.h"
#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "engine/core/run_state.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"

namespace kelvario {
namespace {

struct Status {
    bool hasFocus = true;
    bool paused = false;
    bool quit = false;
    std::optional<Engine::QuitRequest> quitRequest;
};

}  // namespace

Engine::~Engine() {
    Routines::StopAll();
    Scene::Current().Clear();
    // Catches the routines that were started while the scene was being cleared.
    Routines::StopAll();
    RunStates::Reset();
}

void Engine::RunFrame(double realSeconds) {
    if (IsPaused()) {
        return;
    }
    Scene& scene = Scene::Current();
    // The pause check comes first, so paused time never reaches this clock.
    const int fixedSteps = Time::Advance(realSeconds);
    if (WallClock::IsVirtual()) {
        WallClock::Advance(realSeconds);
    }
    MainThread::Drain();
    FrameLoop::Run(FramePhase::Begin);
    for (int step = 0; step < fixedSteps; ++step) {
        scene.RunFixedUpdate();
    }
    scene.RunUpdate();
    Routines::Update();
    FrameLoop::Run(FramePhase::Animate);
    scene.RunLateUpdate();
    FrameLoop::Run(FramePhase::Layout);
    FrameLoop::Run(FramePhase::End);
    scene.FreeDestroyed();
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(RunState<Status>().hasFocus, hasFocus) == hasFocus) {
        return;
    }
    if (!hasFocus) {
        Pointer::Cancel();
    }
    Scene::Current().ReportFocus(hasFocus);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(RunState<Status>().paused, paused) == paused) {
        return;
    }
    if (paused) {
        SetFocus(false);
        Scene::Current().ReportPause(true);
    } else {
        Scene::Current().ReportPause(false);
        SetFocus(true);
    }
}

bool Engine::IsPaused() {
    return RunState<Status>().paused;
}

void Engine::Quit() {
    // The flag is set before anything is reported, so a Quit from inside a report does nothing.
    if (!std::exchange(RunState<Status>().quit, true)) {
        SetPaused(true);
        Scene::Current().ReportQuit();
    }
}

void Engine::RequestQuit(int exitCode, std::string message) {
    auto& request = RunState<Status>().quitRequest;
    // The first request wins; later ones change neither the exit code nor the message.
    if (!request) {
        request = QuitRequest{exitCode, std::move(message)};
    }
}

const std::optional<Engine::QuitRequest>& Engine::RequestedQuit() {
    return RunState<Status>().quitRequest;
}

}  // namespace kelvario
