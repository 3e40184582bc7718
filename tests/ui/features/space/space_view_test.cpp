/*
 * Follows the room page through its states: preview, edit, choosing a level on the bar, and back.
 * Most steps go through real taps, and the tests then compare the state, the position of the bar,
 * the visible buttons and the player's coins and levels. The wall levels supply the cases of a
 * level in use, owned, given for a map and for sale. Because the bar and the flash take time, the
 * waits between the steps are part of what is tested.
 */
#include "ui/features/space/space_view.h"
#include "data/constant.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "support/screen_test.h"
#include "ui/features/space/space_choose_item.h"

namespace kelvario {
namespace {

constexpr int kWalls = 1;
constexpr int kSofa = 3;
constexpr int kTrophies = 7;
constexpr int kCandyStripes = 3;  // the walls' level with a price: 120 coins
// Height of the bar when fully up; at rest it is 0, and anything in between means that it is
// moving.
constexpr float kBarUp = 600;

class SpaceViewTest : public ScreenTest {
protected:
    SpaceView& OpenRoom() {
        auto& view = static_cast<SpaceView&>(Open(EnumUIForm::SpaceView));
        Game().Wait(0.5);
        return view;
    }

    // Through the edit button of the room and that of the piece, as the player does.
    void ChooseByTaps(std::string_view piece) {
        // Works only from the preview state, where Decorate can be reached. The last wait lets the
        // bar come to rest at the top.
        Play("tap Decorate\nwait 0.5\ntap " + std::string(piece) + "/Edit\nwait 0.6");
    }

    static std::vector<int> ListedLevels() {
        std::vector<int> levels;
        for (SpaceChooseItem* cell : Shown("Levels/Content").GetComponentsInChildren<SpaceChooseItem>()) {
            levels.push_back(cell->level());
        }
        return levels;
    }

    void TapLevel(const SpaceView& view, int category, int level) {
        // Makes sure that the level has a cell before the tap. The assertion ends only this
        // helper, and the calling test goes on.
        ASSERT_NE(view.GetItemPics(category, level), nullptr) << "level " << level << " is not on the bar";
        Game().Tap("Levels/Content/Level" + std::to_string(level));
        Game().Wait(0.2);
    }

    static float BarY() { return Shown("SpaceView/Bar").AnchoredPosition().y; }
    static float RoomY() { return Shown("SpaceView/Room").LocalPosition().y; }
    static bool ShowsAnyEditButton() {
        // If the room isn't found there is nothing to look through, so the answer is false.
        return std::ranges::any_of(SceneQuery::Match("Room"), [](SceneObject* room) {
            return std::ranges::any_of(room->Subtree(false),
                                       [](SceneObject* object) { return object->Name() == "Edit"; });
        });
    }
};

TEST(SpaceViewListing, TheTrophiesShowEachGroupOfThreeByWhatIsOwned) {
    struct Case {
        std::set<int> owned;
        std::vector<int> listed;
    };
    // Levels 1 to 3 and 4 to 6 form the groups, and level 0 is listed in each case. A group shows
    // the levels that are owned, or its first one if none is. With 0 and 2 owned, the first group
    // shows 2 and the second, still empty, shows 4.
    const std::vector<Case> cases = {
        {{0}, {0, 1, 4}},
        {{0, 2}, {0, 2, 4}},
        {{0, 1, 5}, {0, 1, 5}},
        {{0, 2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 6}},
    };
    for (const Case& each : cases) {
        std::vector<int> listed;
        for (int level = 0; level <= 6; ++level) {
            if (SpaceView::IsListed(kTrophies, level, [&](int owned) { return each.owned.contains(owned); })) {
                listed.push_back(level);
            }
        }
        EXPECT_EQ(listed, each.listed);
    }
    // Outside the trophies ownership plays no part: with only level 0 owned, the sofa still lists
    // levels 0 to 3.
    for (int level = 0; level <= 3; ++level) {
        EXPECT_TRUE(SpaceView::IsListed(kSofa, level, [](int owned) { return owned == 0; }));
    }
}

TEST_F(SpaceViewTest, OpeningPutsOutTheNewCoinMarkAndTheButtonsWalkThroughTheStates) {
    // Gaining coins is what sets the mark that opening the page has to clear.
    Player().SetCurrentCoin(Player().CurrentCoin() + 5);
    ASSERT_TRUE(Store().GetBool(Constant::UserGameData::UserHasNewCoin, false));
    SpaceView& view = OpenRoom();
    // The default is the opposite of the expected value, so a missing key can't pass for a cleared
    // mark.
    EXPECT_FALSE(Store().GetBool(Constant::UserGameData::UserHasNewCoin, true));
    EXPECT_EQ(view.state(), StateOfSpaceView::Preview);
    EXPECT_FALSE(ShowsAnyEditButton());

    ChooseByTaps("Trophies");
    EXPECT_EQ(view.state(), StateOfSpaceView::Choose);
    EXPECT_EQ(ListedLevels(), (std::vector{0, 1, 4}));
    EXPECT_EQ(BarY(), kBarUp);

    // A tap beside the bar goes back one state, from choosing to editing. The close button then
    // leads to the preview, and only its second tap leaves the page.
    Play("tap SpaceView/Mask\nwait 0.6");
    EXPECT_EQ(view.state(), StateOfSpaceView::Edit);
    EXPECT_EQ(BarY(), 0);
    EXPECT_TRUE(ShowsAnyEditButton());
    Play("tap TopBar/Close\nwait 0.3");
    EXPECT_EQ(view.state(), StateOfSpaceView::Preview);
    EXPECT_FALSE(ShowsAnyEditButton());
    Play("tap TopBar/Close\nwait 0.3\nexpect-closed SpaceView");
}

TEST_F(SpaceViewTest, TheApplyButtonFollowsOwnershipUseAndCoins) {
    // Level 1 is owned but not in use, and 100 coins fall short of the price of 120, so each look
    // of the button comes up in turn.
    Player().UnlockSpaceLevel(kWalls, 1);
    Player().SetCurrentCoin(100);
    const SpaceView& view = OpenRoom();
    ChooseByTaps("Walls");
    const auto& apply = *Shown("Bar/Apply").GetComponent<Button>();
    // Reads the picture anew at each call, as the button changes it with the chosen level.
    const auto sprite = [&] { return apply.TargetImage()->GetSprite()->Name(); };

    // Level 0 is in use.
    Play("expect-text Apply/Tip In Use\nexpect-text Bar/Theme Landlord Beige");
    EXPECT_FALSE(apply.IsInteractable());
    EXPECT_EQ(sprite(), "Common_BtnGray");

    TapLevel(view, kWalls, 1);
    Play("expect-text Apply/Tip Apply\nexpect-text Bar/Theme Loft Brick");
    EXPECT_TRUE(apply.IsInteractable());
    EXPECT_EQ(sprite(), "Common_BtnGreen");

    // Given for a map, not sold: the way to get it instead of a button.
    TapLevel(view, kWalls, 2);
    Play("expect-no-target Bar/Apply\nexpect-text Bar/HowTo Finish Up Way Too Late");

    TapLevel(view, kWalls, kCandyStripes);
    Play("expect-text Apply/Price 120");
    EXPECT_EQ(sprite(), "Common_BtnGray");
    // The tap on the gray button has to leave coins, ownership and state as they were.
    Play("tap Bar/Apply\nwait 1.5");
    EXPECT_EQ(Player().CurrentCoin(), 100);
    EXPECT_FALSE(Player().IsSpaceUnlocked(kWalls, kCandyStripes));
    EXPECT_EQ(view.state(), StateOfSpaceView::Choose);
}

TEST_F(SpaceViewTest, BuyingALevelSpendsTheCoinsFlashesAndReturnsToEditing) {
    // The price of 120 leaves exactly 30.
    Player().SetCurrentCoin(150);
    const SpaceView& view = OpenRoom();
    ChooseByTaps("Walls");
    TapLevel(view, kWalls, kCandyStripes);
    // Checked after only 0.2 seconds: coins, ownership and the level in use change at once and do
    // not wait for the flash to end.
    Play("tap Bar/Apply\nwait 0.2\nexpect-text Coins/Amount 30");
    EXPECT_EQ(Player().CurrentCoin(), 30);
    EXPECT_TRUE(Player().IsSpaceUnlocked(kWalls, kCandyStripes));
    EXPECT_EQ(Player().GetCurSpaceLevel(kWalls), kCandyStripes);
    // The flash and the bar's way down take every tap.
    EXPECT_TRUE(Shown("SpaceView/MaskAll").IsActiveInHierarchy());
    Play("expect-no-target Bar/Apply");

    Game().Wait(1.5);
    EXPECT_EQ(view.state(), StateOfSpaceView::Edit);
    EXPECT_EQ(BarY(), 0);
    EXPECT_TRUE(SceneQuery::Match("SpaceView/MaskAll").empty());
    EXPECT_TRUE(ShowsAnyEditButton());
    // The payment must be reported once, even though the motion goes on after it.
    EXPECT_EQ(TrackedEvents("reduce_coins").size(), 1U);
}

// The bar going up, or a level being applied, when something else closes the page: the next visit starts at rest.
TEST_F(SpaceViewTest, APageClosedFromOutsideInMidMotionOpensClean) {
    Player().SetCurrentCoin(500);
    for (const bool duringApply : {false, true}) {
        SCOPED_TRACE(duringApply ? "while applying" : "while the bar rises");
        // A pointer, since the page is opened again further down and the view has to be taken
        // anew.
        SpaceView* view = &OpenRoom();
        ChooseByTaps("Walls");
        if (duringApply) {
            TapLevel(*view, kWalls, kCandyStripes);
            Play("tap Bar/Apply");
        } else {
            // The bar is already up at this point, so it is brought down first and then sent up
            // again for the sofa.
            Play("tap SpaceView/Mask\nwait 0.6\ntap Sofa/Edit");
        }
        Game().Wait(0.1);
        // Proves that the close really falls into the rise; while applying, the bar's height says
        // nothing about it, so that case is let through.
        ASSERT_TRUE(duringApply || (BarY() > 0 && BarY() < kBarUp));
        UIExtension::CloseUIForm(EnumUIForm::SpaceView);
        Game().Wait(0.5);

        view = &OpenRoom();
        // As long as a purchase needs to finish in the test above, so a leftover of the
        // interrupted motion would have time to show up.
        Game().Wait(1.5);
        EXPECT_EQ(view->state(), StateOfSpaceView::Preview);
        EXPECT_EQ(BarY(), 0);
        EXPECT_EQ(RoomY(), 0);
        EXPECT_FALSE(ShowsAnyEditButton());
        Play("expect-target Decorate\nexpect-no-target SpaceView/Mask");
        // Closed again so that the second round also starts from a fresh opening.
        UIExtension::CloseUIForm(EnumUIForm::SpaceView);
        Game().Wait(0.5);
    }
}

}  // namespace
}  // namespace kelvario
