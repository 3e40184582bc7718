/*
 * Checks that the opening film starts over after a restart until it was seen to its end, and that
 * no money comes in before that.
 */
#include "data/player/user_game_data_component.h"
#include "engine/platform/json.h"
#include "support/game_test.h"

namespace kelvario {
namespace {

using FirstEnterVideoTest = GameTest;

constexpr std::string_view kCaption = "Film/CaptionBox";

TEST_F(FirstEnterVideoTest, PlaysAgainUntilItWasWatchedAndHoldsTheGameBackMeanwhile) {
    const auto waitForFilm = [this] {
        Game().WaitFor("the film", [this] { return !Game().TextOf(kCaption).empty(); });
    };
    Launch();
    waitForFilm();
    Game().Wait(10);
    Game().Restart();
    waitForFilm();
    // Ten seconds before the restart and twenty after it make 30, yet the film is not done, while
    // four more seconds finish it. So the film began again from its start instead of resuming.
    Game().Wait(20);
    EXPECT_FALSE(Player().IsWatchedFirstVideo());
    EXPECT_EQ(Player().CurrentMoney(), 0);

    Game().Wait(4);
    EXPECT_EQ(Game().TextOf(kCaption), "");
    EXPECT_GT(Player().CurrentMoney(), 0);

    Reboot();
    Game().Wait(2);
    EXPECT_EQ(TrackedEvents("complete_story_video").size(), 1U);
    EXPECT_EQ(Game().TextOf(kCaption), "");
}

}  // namespace
}  // namespace kelvario
