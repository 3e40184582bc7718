/*
 * Checks the map list and the move to the next map, during which MapChangedView covers the screen
 * with an iris and the income stands still. The later tests disturb that transition, by closing
 * the view early or by starting a second change, and verify that the mask is lifted, the income
 * runs again and the events were raised once for each change.
 */
#include "game/game_events.h"
#include "support/screen_test.h"
#include "ui/features/map/map_changed_view.h"

namespace kelvario {
namespace {

class MapScreensTest : public ScreenTest {
protected:
    // Returns as soon as the covering view is open, so the caller decides how far the transition
    // runs.
    void ClaimNextMap() {
        FinishMap();
        Play("tap MapButton/Dial\nuntil MapUnlockView 1\nwait 0.5\ntap MoveIn\nuntil MapChangedView 1");
    }
};

TEST_F(MapScreensTest, TheListShowsWhereThePlayerStandsAndKeepsTheLastMapSecret) {
    MoveToNextMap();
    Play("tap MapButton/Dial\nwait 0.5\nexpect-text Map2/Stars 0 / \nexpect-text Map3/Income Income x30");
    EXPECT_EQ(CountOf("Map1/Done") + CountOf("Map2/Here") + CountOf("Map12/Locked"), 3);
    EXPECT_EQ(CountOf("Content/Map13"), 0);
    EXPECT_LT(Shown("Content/Map1").CanvasPosition().y, Shown("Content/Map2").CanvasPosition().y);
    // The list has to open already scrolled to the current map.
    EXPECT_TRUE(Shown("MapView/Viewport").ContainsCanvasPoint(Shown("Content/Map2").CanvasPosition()));
}

TEST_F(MapScreensTest, MovingOnGrantsTheRewardsAndPausesTheIncomeBehindTheIris) {
    ClaimNextMap();
    EXPECT_TRUE(MapChangedView::IsMask());
    EXPECT_FALSE(Player().IsCalculatingIncome());
    Game().Wait(3);
    EXPECT_FALSE(MapChangedView::IsMask());
    EXPECT_TRUE(Player().IsCalculatingIncome());
    EXPECT_EQ(Player().CurrentMapId(), 2);
    EXPECT_EQ(Player().GetBoxCount(), 2);
    EXPECT_TRUE(Player().HasCurAvatarObtained(4));
    EXPECT_TRUE(Player().IsSpaceUnlocked(2, 1));
}

TEST_F(MapScreensTest, ATransitionThatIsClosedEarlyStillFinishesItsWorkOnce) {
    const auto changes = Listen<MapChangedEventArgs>();
    const auto openings = Listen<MapHideMaskEventArgs>();
    std::size_t transitions = 0;
    // Each delay still lies within the masked part of the transition, as the assertion below
    // confirms. Opening MapView then closes the covering view, and the event counts must equal the
    // transitions so far: a lost event leaves them short, a repeated one makes them too high.
    for (const double closedAfter : {0.0, 0.7, 1.3}) {
        ClaimNextMap();
        Game().Wait(closedAfter);
        ASSERT_TRUE(MapChangedView::IsMask()) << closedAfter;
        Open(EnumUIForm::MapView);
        Play("wait 3\ntap MapView/Close");
        ++transitions;
        EXPECT_FALSE(MapChangedView::IsMask()) << closedAfter;
        EXPECT_TRUE(Player().IsCalculatingIncome()) << closedAfter;
        EXPECT_EQ(changes->size(), transitions) << closedAfter;
        EXPECT_EQ(openings->size(), transitions) << closedAfter;
    }
}

TEST_F(MapScreensTest, AChangeThatBeginsWhileTheIrisOpensIsFinishedToo) {
    const auto changes = Listen<MapChangedEventArgs>();
    ClaimNextMap();
    // The income resumes before the mask is gone. This short stretch is the moment the test needs,
    // so it waits for the income and then asserts that the mask is still up.
    Game().WaitFor(
        "the iris to open", [] { return Player().IsCalculatingIncome(); }, 5);
    ASSERT_TRUE(MapChangedView::IsMask());
    // As the map's unlock page moves on: the view that covers the change is still open, so it does not open again.
    FinishMap();
    Player().StopCalculatingIncome();
    UIExtension::OpenUIForm(EnumUIForm::MapChangedView);
    Player().InitNextMapUpgradeInfo(UserGameDataComponent::kNextMap, TypeOfMapUpgradeInfo::UpgradeMap);
    Game().Wait(5);
    EXPECT_FALSE(MapChangedView::IsMask());
    EXPECT_TRUE(Player().IsCalculatingIncome());
    EXPECT_EQ(Player().CurrentMapId(), 3);
    EXPECT_EQ(changes->size(), 2u);
}

}  // namespace

}  // namespace kelvario
