/*
 * Plays short scripts of taps and waits against a running game to check the timed tool rows and
 * the tool list page. A tool is started either directly through UseTimeTool or by a purchase on
 * BoosterView. The tests then compare the handler's sets of rows, the objects on screen and the
 * player's stored data, which have to agree.
 */
#include "data/constant.h"
#include "data/modules/data_tools.h"
#include "support/screen_test.h"
#include "ui/features/boosters/booster_handler.h"
#include "ui/widgets/cus_scroll_rect.h"

namespace kelvario {
namespace {

constexpr int kEnergyDrink = 1;
constexpr int kCoffee = 2;
constexpr int kPizza = 3;
constexpr int kTenMinutes = 600;

class ToolBoosterScreensTest : public ScreenTest {
protected:
    // The first guide's hint lies over the rows' descriptions until the player has held the studio once.
    void SetUp() override {
        ScreenTest::SetUp();
        Play("hold TapArea 2\nwait 1");
    }

    static BoosterHandler& Handler() { return *Shown("ToolTimers").GetComponent<BoosterHandler>(); }

    void OpenToolList() {
        // A known balance lets a test work out what its purchases took: two coffees must leave
        // 1000 - 2 * Price.
        Player().SetCurrentBullion(1000);
        Open(EnumUIForm::BoosterView);
        Game().Wait(0.5);
    }
    // The description of a row is out while its mask shows.
    static bool IsDescriptionOut(std::string_view row) { return CountOf(std::string(row) + "/DesMask") > 0; }
};

TEST_F(ToolBoosterScreensTest, ARowThatEndsBeforeItsIntroTakesTheIntroWithIt) {
    Player().UseTimeTool(kCoffee, kTenMinutes);
    Player().UseTimeTool(kPizza, kTenMinutes);
    Game().Wait(0.1);
    EXPECT_EQ(Handler().RowsToAnnounce().size(), 2U);

    // The coffee goes while it still waits to announce itself, so its id has to leave both sets
    // together with its object.
    Player().RemoveTimeTool(kCoffee);
    Game().Wait(0.1);
    EXPECT_EQ(CountOf("ToolTimers/Coffee"), 0);
    EXPECT_FALSE(Handler().Rows().contains(kCoffee));
    EXPECT_FALSE(Handler().RowsToAnnounce().contains(kCoffee));

    // The pizza is now the first to announce itself, at once.
    Open(EnumUIForm::SettingView);
    Play("tap SettingView/Close\nwait 0.3");
    EXPECT_TRUE(IsDescriptionOut("Pizza"));
    Play("expect-text Pizza/Des Idle income");
    EXPECT_TRUE(Handler().RowsToAnnounce().empty());
}

TEST_F(ToolBoosterScreensTest, BuyingARunningToolExtendsItsRowWhichCountsUpFromTheOldTime) {
    // The row lies under the list's page, so it is read once the page is closed.
    OpenToolList();
    Play("tap Coffee/Buy\nwait 0.5\nexpect-text ToolBanner/Name Tap income!\nwait 1\ntap BoosterView/Close\nwait 0.5");
    Play("expect-text ToolTimers/Coffee/Time 4m");
    Open(EnumUIForm::BoosterView);
    // Right after the second purchase the row still reads 4m, and two seconds later it reads 9m.
    // The first reading shows that the number climbs from the old time instead of jumping, the
    // second that the new minutes were added to the running ones rather than replacing them.
    Play("wait 0.5\ntap Coffee/Buy\ntap BoosterView/Close\nwait 0.3\nexpect-text ToolTimers/Coffee/Time 4m\nwait 2");
    Play("expect-text ToolTimers/Coffee/Time 9m");
    EXPECT_EQ(Handler().Rows().size(), 1U);
    EXPECT_EQ(CountOf("ToolTimers/Coffee"), 1);
    EXPECT_EQ(Player().CurrentBullion(), 1000 - 2 * DataOf<DataTools>().GetToolDataById(kCoffee)->Price);
}

TEST_F(ToolBoosterScreensTest, ACashToolPaysAtOnceAndAddsNoRow) {
    OpenToolList();
    FreezeMoneyAt(0);
    Play("tap Cash10m/Buy\nwait 0.5\nexpect-open BoosterView");
    EXPECT_GT(Player().CurrentMoney(), 0);
    EXPECT_TRUE(Handler().Rows().empty());
}

TEST_F(ToolBoosterScreensTest, BuyingTheDrinkOverTheAdsEnergyMakesItABoughtOne) {
    // The flag marks the running drink as one won from an ad. The purchase has to clear it while
    // extending the same row, hence one row at the end.
    Store().SetBool(Constant::UserGameData::UserAdEnergy(), true);
    Player().UseTimeTool(kEnergyDrink, kTenMinutes);
    OpenToolList();
    Play("tap EnergyDrink/Buy\nwait 0.5");
    EXPECT_FALSE(Store().GetBool(Constant::UserGameData::UserAdEnergy()));
    EXPECT_EQ(Handler().Rows().size(), 1U);

    Play("tap BoosterView/Close\nwait 2\nexpect-text ToolTimers/EnergyDrink/Des + 5 mins");
}

TEST_F(ToolBoosterScreensTest, ATouchAnywhereHidesTheDescriptionButNotOneHeldOnTheRow) {
    Player().UseTimeTool(kCoffee, kTenMinutes);
    Play("wait 1\ntap ToolTimers/Coffee\nwait 0.5\nexpect-text Coffee/Des Tap income");
    Play("press ToolTimers/Coffee\nwait 3");
    EXPECT_TRUE(IsDescriptionOut("Coffee"));
    Play("release\nwait 1");
    EXPECT_FALSE(IsDescriptionOut("Coffee"));

    Play("tap ToolTimers/Coffee\nwait 0.5");
    EXPECT_TRUE(IsDescriptionOut("Coffee"));
    Play("tap 0,-300\nwait 1");
    EXPECT_FALSE(IsDescriptionOut("Coffee"));
}

TEST_F(ToolBoosterScreensTest, TheBottomShadowShowsOnlyWhileMoreThanFourToolsReachBelow) {
    // Fetched before the first ReplaceTable, because from then on the table holds just the four or
    // five rows of the current case.
    const std::vector<RowPtr<DRTools>> all = DataOf<DataTools>().GetAllToolData();
    for (const std::size_t count : {4U, 5U}) {
        std::vector<DRTools> rows;
        for (std::size_t i = 0; i < count; ++i) {
            rows.push_back(*all[i]);
        }
        ReplaceTable<DataTools>(rows);
        OpenToolList();
        EXPECT_EQ(CountOf("BoosterView/BottomMask"), count > 4 ? 1 : 0) << count;
        // Dragging by 900 brings the list to its end. With five tools the shadow was there before
        // and must go now; with four it was absent all along.
        Play("drag BoosterView/List 0 900\nwait 1");
        EXPECT_EQ(CountOf("BoosterView/BottomMask"), 0) << count;
        Play("tap BoosterView/Close\nwait 0.5");
    }
}

}  // namespace

}  // namespace kelvario
