/*
 * Plays stories from start to end in the running game. A test swaps the story table for rows of
 * its own, runs frames until the story screen opens by itself, then taps through the groups of
 * lines. What comes out is checked in several places: the screen, the player's record of seen
 * stories, the raised events and the tracked reports. The table has to be replaced before waiting,
 * because the rows in it decide whether the screen opens at all.
 */
#include "data/modules/data_story.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/screen_links.h"
#include "support/screen_test.h"

namespace kelvario {
namespace {

// Gran's first visit: five lines, she walks in with the first.
constexpr int kGranStory = 101;
// Dazzle walks in with the first line and out with the fourth.
constexpr int kDazzleStory = 102;
// Taps needed to finish Dazzle's story: three quick ones in the test, then groups 4, 5 and 6.
constexpr int kDazzleStoryGroups = 6;
constexpr int kGranStoryGroups = 5;
constexpr double kCoverSeconds = 1.5;

DRStory Story(int id, int type, std::string condition = {}) {
    DRStory row;
    row.Id = id;
    row.Map = 1;
    row.Type = type;
    row.Condition = std::move(condition);
    return row;
}

class StoryTest : public ScreenTest {
protected:
    // Set in the constructor because gtest calls SetUp only afterwards, so the choice is already
    // made when the game is prepared.
    StoryTest() { m_SkipsStories = false; }

    void Due(std::vector<DRStory> stories) { ReplaceTable<DataStory>(stories); }

    // Returns once the cover has had its 1.5 seconds and one more to spare. Tapping right after
    // the screen opens would race with the cover.
    void UntilStoryShows() {
        Game().WaitFor(
            "the story screen", [this] { return Game().IsOpen("StoryView"); }, 5);
        Game().Wait(kCoverSeconds + 1);
    }

    static bool CanTap() { return Shown("StoryView").GetComponent<Button>()->IsInteractable(); }
};

TEST_F(StoryTest, AStoryPlaysAGroupATapSlidesTheBarsAwayAndCountsAsSeen) {
    const auto states = Listen<StoryStateChangedEventArgs>();
    const auto masks = Listen<StoryMaskEventArgs>();
    const float topAtRest = Shown("MainView/TopUI").LocalPosition().y;
    Due({Story(kGranStory, DRStory::kAtOnce)});
    UntilStoryShows();
    EXPECT_TRUE(Screens().IsStoryOngoing);
    // The top bar is pushed 700 units up for the story and has to return to exactly the height
    // measured beforehand.
    EXPECT_FLOAT_EQ(Shown("MainView/TopUI").LocalPosition().y, topAtRest + 700);
    Play("expect-text Speaker/Label Gran\nexpect-text Bubble/Words who are you talking to");

    // Four taps, for groups 1 to 4, bring up the fifth and last group; the tap that ends the story
    // comes separately below.
    for (int group = 1; group < kGranStoryGroups; ++group) {
        Play("tap StoryView\nwait 0.2");
    }
    Play("expect-text Speaker/Label Gran\nexpect-text Bubble/Words Every star counts");
    // Showing the last group is not enough to count as seen; that takes the closing tap.
    EXPECT_FALSE(Player().HasPlayedStory(kGranStory));
    Play("tap StoryView");
    Game().Wait(kCoverSeconds + 1);

    EXPECT_FALSE(Game().IsOpen("StoryView"));
    EXPECT_TRUE(Player().HasPlayedStory(kGranStory));
    EXPECT_FALSE(Screens().IsStoryOngoing);
    EXPECT_FLOAT_EQ(Shown("MainView/TopUI").LocalPosition().y, topAtRest);
    ASSERT_EQ(states->size(), 2U);
    EXPECT_FALSE(states->front().isEnd);
    EXPECT_TRUE(states->back().isEnd);
    ASSERT_EQ(masks->size(), 2U);
    EXPECT_FALSE(masks->front().isEnd);
    EXPECT_TRUE(masks->back().isEnd);
    ASSERT_EQ(TrackedEvents("start_chat").size(), 1U);
    EXPECT_EQ(TrackedEvents("end_chat").at(0)["number"], kGranStory);
    // The row is still in the table and still due at once, so only the player's record keeps the
    // story from starting again.
    Game().Wait(3);
    EXPECT_FALSE(Game().IsOpen("StoryView"));
}

TEST_F(StoryTest, ASpeakerWhoWalksOffHoldsTheTapsForASecond) {
    Due({Story(kDazzleStory, DRStory::kAtOnce)});
    UntilStoryShows();
    // The third tap brings the fourth group, in which the speaker leaves. Only 0.1 seconds later
    // the bubble is gone and taps are refused.
    Play("tap StoryView\nwait 0.1\ntap StoryView\nwait 0.1\ntap StoryView\nwait 0.1");
    EXPECT_FALSE(CanTap());
    EXPECT_TRUE(SceneQuery::Match("StoryView/Bubble").empty());
    Game().Wait(1);
    EXPECT_TRUE(CanTap());
    Play("expect-text Bubble/Words Well, that was rude");
    EXPECT_TRUE(SceneQuery::Match("GuestPlace/Role").empty());
    for (int group = 4; group <= kDazzleStoryGroups; ++group) {
        // The pause of 1.1 seconds outlasts the one-second hold, so no tap is lost on a speaker
        // who is leaving.
        Play("wait 1.1\ntap StoryView");
    }
    Game().Wait(kCoverSeconds + 1);
    EXPECT_TRUE(Player().HasPlayedStory(kDazzleStory));
}

TEST_F(StoryTest, AStoryWaitsForItsTurnForTheWelcomeBackPageAndForItsCondition) {
    // The first unplayed story of the map holds back the ones after it.
    Due({Story(kGranStory, DRStory::kAtStars, "99"), Story(kDazzleStory, DRStory::kAtOnce)});
    Game().Wait(2);
    EXPECT_FALSE(Game().IsOpen("StoryView"));

    Play("away 3600\nuntil OfflineView 2");
    // The story is due now, but the welcome back page is still open and must keep it waiting until
    // it is closed.
    Due({Story(kGranStory, DRStory::kAtOnce)});
    Game().Wait(2);
    EXPECT_FALSE(Game().IsOpen("StoryView"));
    Play("tap OfflineView/Close");
    Game().WaitFor(
        "the story screen", [this] { return Game().IsOpen("StoryView"); }, 3);
}

TEST_F(StoryTest, AStoryWithoutLinesEndsAfterItsCoverAndCountsAsSeen) {
    constexpr int kSilentStory = 9001;
    Due({Story(kSilentStory, DRStory::kAtOnce)});
    Game().WaitFor(
        "the story screen", [this] { return Game().IsOpen("StoryView"); }, 5);
    // With no lines there is nothing to tap, so time alone must close the screen: 2 * 1.5 + 1
    // gives it 4 seconds.
    Game().Wait(2 * kCoverSeconds + 1);
    EXPECT_FALSE(Game().IsOpen("StoryView"));
    EXPECT_TRUE(Player().HasPlayedStory(kSilentStory));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("No story info, id:9001!"));
}

TEST_F(StoryTest, TheScreenOpenedByAnythingButTheHandlerClosesAtOnce) {
    // Opens the form directly, with no story due, so the screen has to close itself and leave the
    // ongoing flag unset.
    UIExtension::OpenUIForm(EnumUIForm::StoryView, 7, true, true);
    Game().Wait(0.5);
    EXPECT_FALSE(Game().IsOpen("StoryView"));
    EXPECT_FALSE(Screens().IsStoryOngoing);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("story handler"));
}

}  // namespace
}  // namespace kelvario
