#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch_options.h"
#include "engine/core/math.h"

namespace kelvario {

class Application;
class CoverFinder;
class SceneObject;
class Text;

// Something that the driver was asked to do cannot be done, or something expected is not so.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the real game without a window, on a virtual clock. Input goes through the real hit test, nothing is drawn but
// screenshots, and requests finish before time moves on, so equal seeds give equal runs. A target is the end of an
// object's path, or "X,Y" on the canvas.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kDefaultLimitSeconds = 60.0;

    // Launches the game; no frame has run yet.
    explicit Driver(LaunchOptions options);

    // Quits as closing the window does.
    ~Driver();

    void RunFrame(double seconds = kFrameSeconds);
    // Whether each frame first runs the open requests to their end, which makes a run independent of the network's
    // timing. On at launch; off, requests take the time that they take, as they do for a player.
    void SetFinishesRequests(bool finishes) { m_FinishesRequests = finishes; }
    void Wait(double seconds);

    // Runs frames until the condition holds; `what` names it in the error after the limit.
    void WaitFor(std::string_view what, const std::function<bool()>& condition, double limit = kDefaultLimitSeconds);
    void Until(std::string_view form, double limit = kDefaultLimitSeconds);
    void UntilReachable(std::string_view target, double limit = kDefaultLimitSeconds);

    void Tap(std::string_view target);
    void Hold(std::string_view target, double seconds);
    void Drag(std::string_view target, Vec2 distance);

    // The two halves of a hold, for looking at the game in between.
    void Press(std::string_view target);
    void Release();

    // Replaces what the edited field holds and presses Enter.
    void Type(std::string_view text);

    // Pauses, moves the wall clock and resumes.
    void Away(double seconds);
    // Its two halves: the game is paused as when minimised, then resumed so much later, with a frame.
    void Leave();
    void Return(double secondsAway);

    // End the run, let that many seconds pass and launch again on the same data folder. Restart closes the window;
    // after KillAndRestart only what had been saved before is left.
    void Restart(double secondsLater = 0.0);
    void KillAndRestart(double secondsLater = 0.0);

    // Stops or starts again the service that runs inside the game, on the same address and with its data.
    void SetServiceRunning(bool running);

    void Shot(const std::string& pngFile) const;

    // One line of JSON: forms, texts, what covers some of them, targets, preferences and errors.
    std::string Dump() const;

    bool IsOpen(std::string_view form) const;
    bool CanReach(std::string_view target) const;

    // The visible texts at and below the objects that match, joined by '\n'. Empty when there are none.
    std::string TextOf(std::string_view target) const;
    // Those texts themselves.
    std::vector<Text*> TextsOf(std::string_view target) const;
    // Of these texts, each that a player cannot read whole, with the picture drawn over it (see CoverFinder).
    std::map<const Text*, const SceneObject*> Covers(const std::vector<Text*>& texts) const;

    // The error lines logged since the first launch.
    std::vector<std::string> Errors() const;

private:
    void Launch();
    void EndRun(double secondsLater);
    Vec2 PointOf(std::string_view target) const;

    LaunchOptions m_Options;
    std::unique_ptr<Application> m_Application;
    std::vector<std::string> m_EarlierErrors;
    bool m_FinishesRequests = true;
    // Keeps what it learnt of the pictures between calls.
    std::unique_ptr<CoverFinder> m_CoverFinder;
};

}  // namespace kelvario
