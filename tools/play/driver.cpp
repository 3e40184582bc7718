/*
 * Plays the game from the outside: a target string becomes a point on the canvas, the pointer is
 * pressed there, and frames are run so that the game can react. Input and waits both advance the
 * game through RunFrame, which also notices that the game has quit. Launch and EndRun bracket a
 * run, while m_Options and m_EarlierErrors carry the clock, the seed and the logged errors over
 * into the next one. Queries such as Dump and CanReach run no frame.
 */
#include "play/driver.h"

#include <fmt/format.h>

#include <map>

#include "app/application.h"
#include "app/service_wiring.h"
#include "engine/core/clocks.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "engine/platform/opener.h"
#include "engine/platform/preferences.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_field.h"
#include "play/cover_finder.h"
#include "play/scene_query.h"

namespace kelvario {
namespace {

// Wait makes three frames of this at 60 frames a second.
constexpr double kTapSeconds = 0.05;
// One frame passes per step, so the movement itself takes 0.2 s.
constexpr int kDragSteps = 12;

// The finger rests before it lifts, so that a list moves by the distance asked for and does not fly on.
constexpr double kDragRestSeconds = 0.5;

// The size check turns down "5", whose front and back are the same part, as well as "1,2,3", whose
// middle would otherwise go unnoticed.
std::optional<Vec2> ParsePoint(std::string_view target) {
    const auto parts = Strings::Split(target, ',');
    const auto x = Numbers::Parse<float>(parts.front());
    const auto y = Numbers::Parse<float>(parts.back());
    return parts.size() == 2 && x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

// A target that parses as a point is never looked up as a name, even when it lies off the canvas.
// Among objects of the same name, the first that can be reached wins, so a covered one does not
// stand in the way of the next.
std::optional<Vec2> FindPoint(std::string_view target) {
    if (const auto point = ParsePoint(target)) {
        return Screen::CanvasRect().Contains(*point) ? point : std::nullopt;
    }
    for (const SceneObject* object : SceneQuery::Match(target)) {
        if (const auto point = SceneQuery::ReachablePoint(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

std::map<std::string, std::string> ReadSaveFiles(const std::string& dataDir) {
    std::map<std::string, std::string> files;
    for (const std::string& name : Files::List(dataDir)) {
        if (name.starts_with("preferences")) {
            const std::string path = dataDir + "/" + name;
            files[path] = Files::Read(path).value_or("");
        }
    }
    return files;
}

}  // namespace

// Both options are filled in before Launch. EndRun later adds to the seed and needs a value there.
Driver::Driver(LaunchOptions options) : m_Options(std::move(options)), m_CoverFinder(std::make_unique<CoverFinder>()) {
    m_Options.seed = m_Options.seed.value_or(1);
    m_Options.now = m_Options.now.value_or(WallClock::UnixSeconds());
    Launch();
}

// EndRun leaves m_Application empty, so if KillAndRestart throws before it launches again, there
// is no run left to quit.
Driver::~Driver() {
    if (m_Application) {
        Engine::Quit();
    }
}

// A quit is noticed at the start of the next call: the frame in which the game asks for it still
// returns normally, and the call after that throws.
void Driver::RunFrame(double seconds) {
    if (const auto& quit = Engine::RequestedQuit()) {
        throw PlayError(fmt::format("the game has quit with code {}. {}", quit->exitCode, quit->message));
    }
    if (m_FinishesRequests) {
        Http::FinishPending();
    }
    Engine::RunFrame(seconds);
}

// Time is rounded to whole frames: 0.05 s gives 3, while 0.004 s is 0.24 of a frame and gives
// none. A negative time runs nothing either.
void Driver::Wait(double seconds) {
    for (auto left = Numbers::ToInt<std::int64_t>(std::round(seconds / kFrameSeconds)); left > 0; --left) {
        RunFrame();
    }
}

// The condition is tried before the first frame, so one that already holds costs no time, and
// again after the last frame before the limit can throw. The time counted is the game's, not the
// real time spent.
void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition, double limit) {
    for (double waited = 0.0; !condition(); waited += kFrameSeconds) {
        if (waited >= limit) {
            throw PlayError(fmt::format("waited {} s in vain for {} (open: {})", limit, what,
                                        fmt::join(SceneQuery::OpenForms(), ", ")));
        }
        RunFrame();
    }
}

void Driver::Until(std::string_view form, double limit) {
    const auto isOpen = [&] { return IsOpen(form); };
    WaitFor(form, isOpen, limit);
}

void Driver::UntilReachable(std::string_view target, double limit) {
    const auto isReachable = [&] { return CanReach(target); };
    WaitFor(target, isReachable, limit);
}

void Driver::Tap(std::string_view target) {
    // No frame passes under the finger, so that a tap also lands on something in flight.
    Pointer::Press(PointOf(target));
    Release();
    // Release has already run the first frame after the press, so a tap takes four frames in all.
    Wait(kTapSeconds);
}

void Driver::Hold(std::string_view target, double seconds) {
    Press(target);
    Wait(seconds);
    Release();
}

void Driver::Drag(std::string_view target, Vec2 distance) {
    Press(target);
    // The start is read back from the pointer, as the target may be a path whose point only Press
    // has worked out.
    const Vec2 start = Pointer::Position();
    for (int step = 1; step <= kDragSteps; ++step) {
        // Each place is reckoned from the start, so rounding does not add up: step 3 of 12 lies at
        // 0.25 of the distance and step 12 at exactly 1. Without the cast, whole-number division
        // would give 0 until the last step.
        Pointer::Move(start + distance * (static_cast<float>(step) / kDragSteps));
        RunFrame();
    }
    Wait(kDragRestSeconds);
    Release();
}

// No frame runs here, so the caller decides how long the finger stays down.
void Driver::Press(std::string_view target) {
    Pointer::Press(PointOf(target));
}

void Driver::Release() {
    Pointer::Release(Pointer::Position());
    RunFrame();
}

void Driver::Type(std::string_view text) {
    if (!Keyboard::IsWanted()) {
        throw PlayError("no text field is being edited");
    }
    // The length is taken once, before the first Backspace, so the loop does not depend on how the
    // field changes under it. IsWanted is checked first because the edited field is dereferenced
    // here.
    for (auto left = TextField::Edited()->GetText().size(); left > 0; --left) {
        Keyboard::Press(Keyboard::Key::Backspace);
    }
    Keyboard::Type(text);
    Keyboard::Press(Keyboard::Key::Enter);
    RunFrame();
}

void Driver::Away(double seconds) {
    Leave();
    Return(seconds);
}

void Driver::Leave() {
    Engine::SetPaused(true);
    // This happens even after SetFinishesRequests(false), so the time away starts with the
    // requests already run.
    Http::FinishPending();
}

void Driver::Return(double secondsAway) {
    // The clock moves while the game is still paused, so the game already finds the later time
    // when it resumes.
    WallClock::Advance(secondsAway);
    Engine::SetPaused(false);
    RunFrame();
}

// Engine::Quit comes before EndRun, as when the window is closed. KillAndRestart leaves that call
// out.
void Driver::Restart(double secondsLater) {
    Engine::Quit();
    EndRun(secondsLater);
    Launch();
}

void Driver::KillAndRestart(double secondsLater) {
    // This process must live on, so the run does shut down; what that writes to the save is then undone.
    const auto asKilled = ReadSaveFiles(m_Options.dataDir);
    EndRun(secondsLater);
    // The save as it stands after the shutdown goes first, so that a file which only the shutdown
    // created does not survive. The earlier bytes must be back before Launch starts the next run
    // on them.
    for (const auto& [path, bytes] : ReadSaveFiles(m_Options.dataDir)) {
        Files::Remove(path);
    }
    for (const auto& [path, bytes] : asKilled) {
        if (!Files::WriteAtomically(path, bytes)) {
            throw PlayError("cannot write " + path);
        }
    }
    Launch();
}

void Driver::SetServiceRunning(bool running) {
    // Open requests run to their end first, so stopping the service does not cut them off.
    Http::FinishPending();
    if (m_Options.service != LaunchOptions::kEmbeddedService) {
        throw PlayError("the game runs no service of its own");
    }
    if (!(running ? StartEmbeddedService() : StopEmbeddedService())) {
        throw PlayError(fmt::format("the service is {} already", running ? "running" : "stopped"));
    }
}

void Driver::Shot(const std::string& pngFile) const {
    Screenshot::Save(pngFile);
}

std::string Driver::Dump() const {
    Json texts = Json::object();
    const auto visible = SceneQuery::VisibleTexts(Scene::Current().Root());
    // Unique paths serve as keys, so that namesakes do not overwrite each other's text.
    for (const Text* text : visible) {
        texts[SceneQuery::UniquePath(text->Object())] = text->PlainText();
    }
    // In the order of the texts, as a pointer's order would differ from run to run.
    Json covered = Json::object();
    const auto covers = Covers(visible);
    for (const Text* text : visible) {
        if (const auto found = covers.find(text); found != covers.end()) {
            covered[SceneQuery::UniquePath(text->Object())] = SceneQuery::UniquePath(*found->second);
        }
    }
    Json targets = Json::array();
    for (const SceneObject* target : SceneQuery::TapTargets()) {
        targets.push_back(SceneQuery::UniquePath(*target));
    }
    Json preferences = Json::object();
    for (const auto& entry : Preferences::All()) {
        // Visiting the variant writes each preference with its own type instead of turning them
        // all into strings.
        std::visit([&](const auto& value) { preferences[entry.first] = value; }, entry.second);
    }
    return JsonUtility::Write(Json{{"forms", SceneQuery::OpenForms()},
                                   {"texts", texts},
                                   {"covered", covered},
                                   {"targets", targets},
                                   {"preferences", preferences},
                                   {"errors", Errors()}});
}

bool Driver::IsOpen(std::string_view form) const {
    const auto forms = SceneQuery::OpenForms();
    return std::ranges::find(forms, form) != forms.end();
}

bool Driver::CanReach(std::string_view target) const {
    return FindPoint(target).has_value();
}

std::string Driver::TextOf(std::string_view target) const {
    std::vector<std::string> lines;
    for (const Text* text : TextsOf(target)) {
        lines.push_back(text->PlainText());
    }
    return Strings::Join(lines, "\n");
}

// A text below two matching objects, one inside the other, is listed once for each of them.
std::vector<Text*> Driver::TextsOf(std::string_view target) const {
    std::vector<Text*> texts;
    for (SceneObject* object : SceneQuery::Match(target)) {
        std::ranges::copy(SceneQuery::VisibleTexts(*object), std::back_inserter(texts));
    }
    return texts;
}

// The finder's store of pictures may change although this method is const, as constness does not
// reach through the pointer.
std::map<const Text*, const SceneObject*> Driver::Covers(const std::vector<Text*>& texts) const {
    return m_CoverFinder->Find(texts);
}

std::vector<std::string> Driver::Errors() const {
    std::vector<std::string> errors = m_EarlierErrors;
    std::ranges::move(Log::Errors(), std::back_inserter(errors));
    return errors;
}

void Driver::Launch() {
    m_Application = std::make_unique<Application>(m_Options);
    // Returning true tells the game that the start succeeded, though only a line is logged.
    Opener::SetLauncher([](const std::vector<std::string>& arguments) {
        Log::Info("Would start: {}", fmt::join(arguments, " "));
        return true;
    });
}

// With the clock at 1000 and 3600 seconds to pass, the next run starts at 4600. The seed goes up
// by one, so a second run does not repeat the first one's, yet the same script still gets the same
// seeds. Errors already includes those of earlier runs, so they add up over several restarts.
void Driver::EndRun(double secondsLater) {
    m_Options.now = WallClock::UnixSeconds() + Numbers::ToInt<std::int64_t>(secondsLater);
    ++*m_Options.seed;
    m_EarlierErrors = Errors();
    // The old application must be gone before Launch, which would otherwise build the new one
    // first and destroy the old one after. KillAndRestart also relies on the shutdown's writes
    // being over when this returns.
    m_Application.reset();
}

// Past the first return, everything serves the error message, which describes the first match
// only.
Vec2 Driver::PointOf(std::string_view target) const {
    if (const auto point = FindPoint(target)) {
        return *point;
    }
    const auto matches = SceneQuery::Match(target);
    if (matches.empty()) {
        throw PlayError(fmt::format("there is no {} on the screen", target));
    }
    // The window takes no press off the canvas, so a target beyond its edge is named with what lies at that edge.
    const Rect bounds = matches.front()->CanvasBounds();
    const Rect canvas = Screen::CanvasRect();
    const Rect onCanvas = bounds.Intersection(canvas);
    // An intersection with a negative side means that the two do not meet. A target that just
    // touches the edge has a side of zero and still counts as on the canvas.
    const bool isOff = onCanvas.Width() < 0.0f || onCanvas.Height() < 0.0f;
    const Vec2 middle = bounds.Center();
    // On a canvas from 0,0 to 1000,600, a target centred at 1300,200 is asked about at 1000,200.
    const Vec2 point =
        isOff ? Vec2{std::clamp(middle.x, canvas.min.x, canvas.max.x), std::clamp(middle.y, canvas.min.y, canvas.max.y)}
              : onCanvas.Center();
    // What would take the press there, or else what swallows it without a press handler of its own.
    const SceneObject* pressed = Pointer::PressTargetAt(point);
    const SceneObject* cover = pressed ? pressed : HitTest(point);
    throw PlayError(fmt::format("{} cannot be reached; {} is {}", SceneQuery::UniquePath(*matches.front()),
                                isOff ? "it lies off the screen, and at the edge nearest to it" : "in its place",
                                cover ? SceneQuery::UniquePath(*cover) : "nothing that takes a tap"));
}

}  // namespace kelvario
