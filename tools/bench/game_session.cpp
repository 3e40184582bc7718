#include "bench/game_session.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/bare_window.h"
#include "bench/list_scroll.h"
#include "bench/measures.h"
#include "data/modules/data_story.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/clocks.h"
#include "engine/render/renderer.h"
#include "play/career.h"
#include "play/driver.h"
#include "play/scene_query.h"
#include "play/temporary_folder.h"

namespace kelvario::Bench {
namespace {

// The moment at which the scenarios start, too: a Saturday noon, UTC.
constexpr std::int64_t kStartTime = 1'798'286'400;
constexpr double kDaySeconds = 24 * 60 * 60;
constexpr double kSettleSeconds = 2;
constexpr double kWarmUpSeconds = 1;
constexpr double kOfflinePageSeconds = 5;
constexpr const char* kTapArea = "TapArea";
constexpr const char* kClose = "Close";
constexpr int kMostHolds = 5;

// A player who has come this far has seen the map's stories, which would otherwise cover the screen being measured.
void SeeEveryStory() {
    Player().StoryPlayFinish(DRStory::kCardStoryId);
    for (const auto& story : DataOf<DataStory>().Rows()) {
        Player().StoryPlayFinish(story->Id);
    }
}

// The first launch: a player past the intro who has come to the plan's map, has bought every upgrade of it and has
// seen its stories. Gives the virtual time at which it ended.
std::int64_t SetUpSave(const LaunchOptions& options, int map) {
    Driver game(options);
    game.RunFrame();
    Player().SetIsWatchedFirstVideo(true);
    game.Until("MainView");
    SeeEveryStory();
    while (Player().CurrentMapId() < map) {
        Career::MoveToNextMap(game);
        SeeEveryStory();
    }
    Career::FinishMap();
    // Whatever the last upgrade sets off has its turn before the window closes.
    game.Wait(kSettleSeconds);
    if (!Career::IsMapFinished()) {
        throw std::runtime_error(fmt::format("map {} could not be fully upgraded", map));
    }
    return WallClock::UnixSeconds();
}

// The figures stand, but whoever reads them should know.
void ReportErrors(const Driver& game) {
    if (const auto errors = game.Errors(); !errors.empty()) {
        fmt::print(stderr, "kelvario-bench: the game logged {} errors on the way, the first: {}\n", errors.size(),
                   errors.front());
    }
}

// Draws the scene into the window, as the player's window loop does, and waits until the frame is on the screen.
void Draw(Window& window, Renderer& renderer, WindowSize size) {
    renderer.Draw(size.width, size.height, CanvasArea(size));
    renderer.ReadSurface(1, 1);
    window.Present();
}

// A later launch, in the order of the player's own start: the window, then the game, then what draws it. It is up
// once a main screen that takes a hold is on the window; a pop-up that opens by itself over it does not hold it up.
class Launch {
public:
    Launch(const LaunchOptions& options, WindowSize size)
        : m_Window(Window::Kind::Offscreen, size), m_Game(options), m_Size(size) {
        // The service answers when it does, as for a player, and the main screen does not wait for it.
        m_Game.SetFinishesRequests(false);
        m_Game.WaitFor("a main screen that takes a hold", [&] {
            return m_Game.IsOpen("MainView") && (m_Game.CanReach(kTapArea) || m_Game.CanReach(kClose));
        });
        DrawFrame();
        m_Game.SetFinishesRequests(true);
    }

    Driver& Game() { return m_Game; }
    Renderer& Drawing() { return m_Renderer; }
    void DrawFrame() { Draw(m_Window, m_Renderer, m_Size); }

private:
    Window m_Window;
    Driver m_Game;
    Renderer m_Renderer;
    WindowSize m_Size;
};

}  // namespace

GameFigures MeasureGame(const Plan& plan) {
    const TemporaryFolder folder;
    LaunchOptions options{
        .dataDir = folder.Path(), .width = plan.size.width, .height = plan.size.height, .seed = 1, .now = kStartTime};
    options.now = SetUpSave(options, plan.map);
    ++*options.seed;

    GameFigures figures;
    std::vector<double> starts;
    std::vector<double> bareStarts;
    std::unique_ptr<Launch> launch;
    for (int count = 0; count < plan.repeats; ++count) {
        // The data folder is the game's alone: the last launch has quit before the next starts.
        launch.reset();
        bareStarts.push_back(TimeBareStart(plan.size));
        const Stopwatch start;
        launch = std::make_unique<Launch>(options, plan.size);
        starts.push_back(start.Seconds());
    }
    figures.startSeconds = Median(starts);
    figures.bareStartSeconds = Median(bareStarts);
    Driver& game = launch->Game();
    Renderer& renderer = launch->Drawing();
    if (!Career::IsMapFinished()) {
        throw std::runtime_error("the later launches did not find the upgrades of the first");
    }

    // Only frames of the studio itself count. A pop-up that opens during the hold, as the savings bank's offer does
    // once the bank can be bought, is closed without timing, and the hold begins again.
    FrameTimes held;
    for (int holds = 0; held.Count() < plan.heldFrames; ++holds) {
        if (holds == kMostHolds) {
            throw std::runtime_error(fmt::format("pop-ups kept covering the held studio (open: {})",
                                                 fmt::join(SceneQuery::OpenForms(), ", ")));
        }
        Career::CloseWhatCovers(game);
        game.Press(kTapArea);
        game.Wait(kWarmUpSeconds);
        while (held.Count() < plan.heldFrames && Career::IsStudioUncovered(game)) {
            held.Time([&] {
                game.RunFrame();
                launch->DrawFrame();
            });
            figures.drawCalls = std::max(figures.drawCalls, renderer.DrawCalls());
        }
        game.Release();
    }
    figures.frameSeconds = held.Median();

    game.Wait(kSettleSeconds);
    FrameTimes idle;
    idle.Run(plan.idleFrames, [&](int) { game.RunFrame(); });
    figures.realtimeFactor = idle.Count() * Driver::kFrameSeconds / idle.Total();

    // Coming back works out the earnings of the absence, and the offline page shows them. Going away, which saves,
    // is no part of it.
    std::vector<double> returns;
    for (int count = 0; count < plan.repeats; ++count) {
        game.Leave();
        const Stopwatch away;
        game.Return(kDaySeconds);
        returns.push_back(away.Seconds());
        game.Until("OfflineView", kOfflinePageSeconds);
        game.Tap("OfflineView/Close");
    }
    figures.offlineSeconds = Median(returns);

    Career::CloseWhatCovers(game);
    figures.list = MeasureListScrolling(
        game, [&] { launch->DrawFrame(); }, plan.listFrames, plan.listRounds);
    figures.peakMegabytes = PeakMegabytes();
    ReportErrors(game);
    return figures;
}

}  // namespace kelvario::Bench
