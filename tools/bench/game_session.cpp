#include "bench/game_session.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bench/list_scroll.h"
#include "bench/measures.h"
#include "data/modules/data_story.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "engine/core/clocks.h"
#include "engine/render/renderer.h"
#include "play/driver.h"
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
constexpr int kMostPopups = 5;

void BuyEveryUpgrade() {
    for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
        // What the upgrade screen does, without the price.
        while (Player().DoUpgradeById(item->Id, 0)) {
        }
    }
}

// A player who has come this far has seen the map's stories, which would otherwise cover the screen being measured.
void SeeEveryStory() {
    Player().StoryPlayFinish(DRStory::kCardStoryId);
    for (const auto& story : DataOf<DataStory>().Rows()) {
        Player().StoryPlayFinish(story->Id);
    }
}

bool IsFullyUpgraded() {
    const auto& items = DataOf<DataUpgradeItem>().CurrentMapUpgradeItem();
    return !items.empty() && std::ranges::none_of(items, [](const auto& item) {
        return Player().GetNextLevelUpgradeInfoById(item->Id) != nullptr;
    });
}

// The first launch: a player past the intro who has bought every upgrade of the first map and seen its stories. Gives
// the virtual time at which it ended.
std::int64_t SetUpSave(const LaunchOptions& options) {
    Driver game(options);
    game.RunFrame();
    Player().SetIsWatchedFirstVideo(true);
    game.Until("MainView");
    SeeEveryStory();
    BuyEveryUpgrade();
    // Whatever the last upgrade sets off has its turn before the window closes.
    game.Wait(kSettleSeconds);
    if (!IsFullyUpgraded()) {
        throw std::runtime_error("the first map could not be fully upgraded");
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

// Offers and stories that open by themselves over the main screen are closed, as a player would.
void ClosePopups(Driver& game) {
    for (int left = kMostPopups; left > 0 && game.CanReach(kClose); --left) {
        game.Tap(kClose);
    }
}

// Draws the scene into the window, as the player's window loop does, and waits until the frame is on the screen.
void Draw(Window& window, Renderer& renderer, WindowSize size) {
    renderer.Draw(size.width, size.height, CanvasArea(size));
    renderer.ReadSurface(1, 1);
    window.Present();
}

}  // namespace

GameFigures MeasureGame(const Plan& plan) {
    const TemporaryFolder folder;
    LaunchOptions options{
        .dataDir = folder.Path(), .width = plan.size.width, .height = plan.size.height, .seed = 1, .now = kStartTime};
    options.now = SetUpSave(options);
    ++*options.seed;

    GameFigures figures;
    // The order of the player's own start: the window, then the game, then what draws it.
    const Stopwatch start;
    Window window(Window::Kind::Offscreen, plan.size);
    Driver game(options);
    Renderer renderer;
    // A pop-up that opens by itself over a main screen ready for input does not hold the start up.
    game.WaitFor("a main screen that takes a hold",
                 [&] { return game.IsOpen("MainView") && (game.CanReach(kTapArea) || game.CanReach(kClose)); });
    Draw(window, renderer, plan.size);
    figures.startSeconds = start.Seconds();
    if (!IsFullyUpgraded()) {
        throw std::runtime_error("the second launch did not find the upgrades of the first");
    }

    ClosePopups(game);
    game.Press(kTapArea);
    game.Wait(kWarmUpSeconds);
    FrameTimes held;
    held.Run(plan.heldFrames, [&](int) {
        game.RunFrame();
        Draw(window, renderer, plan.size);
        figures.drawCalls = std::max(figures.drawCalls, renderer.DrawCalls());
    });
    game.Release();
    figures.frameSeconds = held.Mean();

    game.Wait(kSettleSeconds);
    FrameTimes idle;
    idle.Run(plan.idleFrames, [&](int) { game.RunFrame(); });
    figures.realtimeFactor = idle.Count() * Driver::kFrameSeconds / idle.Total();

    // Coming back works out the earnings of the absence, and the offline page shows them.
    const Stopwatch away;
    game.Away(kDaySeconds);
    figures.offlineSeconds = away.Seconds();
    game.Until("OfflineView", kOfflinePageSeconds);
    game.Tap("OfflineView/Close");

    ClosePopups(game);
    figures.list = MeasureListScrolling(
        game, [&] { Draw(window, renderer, plan.size); }, plan.listFrames, plan.listRounds);
    figures.peakMegabytes = PeakMegabytes();
    ReportErrors(game);
    return figures;
}

}  // namespace kelvario::Bench
