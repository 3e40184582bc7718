/*
 * Covers the chests, the slide of the page, purchases with gold, the daily free chests and the
 * grouping of large counts. The fixture first moves on to the next map, because the tests need
 * collections to be unlocked. Positions are read from the list and its content to tell the slide
 * of the page from scrolling within it.
 */
#include "data/modules/data_box.h"
#include "engine/ui/button.h"
#include "support/screen_test.h"
#include "ui/features/shop/shop_view_bullion_item.h"

namespace kelvario {
namespace {

class ShopViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GoToNextMap();
        ASSERT_TRUE(Player().IsCollectionUnlocked());
    }

    void OpenShop() { Play("tap Tabs/Shop\nuntil ShopView\nwait 1"); }
    static float ListY() { return Shown("ShopView/List").AnchoredPosition().y; }
    // Taken in world space, so that scrolling the content shows up even though the list itself
    // stays in place.
    static float ContentY() { return Shown("ShopView/List/Viewport/Content").WorldPosition().y; }
};

TEST_F(ShopViewTest, AReusedChestCellShowsOnlyTheButtonsOfItsOwnChest) {
    const std::vector<DRBox> all = {*DataOf<DataBox>().GetBoxDataByType(EnumBox::SmallBox),
                                    *DataOf<DataBox>().GetBoxDataByType(EnumBox::BigBox),
                                    *DataOf<DataBox>().GetBoxDataByType(EnumBox::DailyBox)};
    // The daily chest comes first, so without it every cell is handed the other kind of chest.
    for (const std::vector<DRBox>& boxes : {all, std::vector(all.begin(), all.begin() + 2), all}) {
        ReplaceTable<DataBox>(boxes);
        OpenShop();
        // A cell that kept buttons from its previous chest would show up here, for example a Free
        // button on a small chest.
        EXPECT_EQ(CountOf("SmallBox/Free") + CountOf("BigBox/Free") + CountOf("DailyBox/Buy"), 0);
        EXPECT_EQ(CountOf("SmallBox/Countdown") + CountOf("BigBox/Left"), 0);
        Play("expect-target SmallBox/Buy\nexpect-target BigBox/Buy");
        Play(boxes.size() == 3 ? "expect-target DailyBox/Free" : "expect-no-target DailyBox");
        Play("tap ShopView/Close\nwait 0.5");
    }
}

TEST_F(ShopViewTest, ReopeningDuringTheSlideStillComesToRestInPlace) {
    OpenShop();
    const float rest = ListY();
    for (const char* seconds : {"0.05", "0.12", "0.2"}) {
        // The same tab closes and reopens the shop. Each round stops early in the slide, so the
        // next round closes the page in mid-motion, at 0.05 and then 0.12 seconds.
        Play(std::string("tap Tabs/Shop\nwait 0.5\nexpect-closed ShopView\ntap Tabs/Shop\nwait ") + seconds);
    }
    Play("wait 1");
    EXPECT_FLOAT_EQ(ListY(), rest);
}

TEST_F(ShopViewTest, GoldBuysAChestOnTopOfTheShopAndTooLittleLeadsToThePacks) {
    // The chest costs 50, so 60 pays for one and leaves 10, too little for the second tap.
    Player().SetCurrentBullion(60);
    OpenShop();
    Play("tap SmallBox/Buy\nuntil OpenChestView 2\nexpect-open ShopView");
    EXPECT_EQ(Player().CurrentBullion(), 10);
    EXPECT_EQ(Player().GetBoxCount(), 1);
    Play("tap OpenChestView/Close\nwait 0.5\nexpect-closed OpenChestView");

    const float top = ContentY();
    Play("tap SmallBox/Buy\nwait 0.1\nexpect-text ShowTip Not enough gold.\nwait 1");
    EXPECT_EQ(Player().CurrentBullion(), 10);
    // The content has to move up visibly, which brings the packs into view.
    EXPECT_GT(ContentY(), top + 5);
    Play("expect-target bullion_1/Buy");
}

TEST_F(ShopViewTest, ThreeFreeChestsADayThenACountdownToMidnight) {
    OpenShop();
    Play("expect-text DailyBox/Left (3/3)");
    for (int chest = 0; chest < 3; ++chest) {
        Play("tap DailyBox/Free");
        WatchAdToTheEnd();
        Play("until OpenChestView 2\ntap OpenChestView/Close\nwait 0.5");
    }
    EXPECT_EQ(Player().GetBoxCount(), 3);
    Play("expect-text DailyBox/Left (0/3)\nexpect-text DailyBox/Countdown m");
    // The button stays on the cell after the third chest but can't be pressed.
    EXPECT_FALSE(Shown("DailyBox/Free").GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(CountOf("DailyBox/Ad"), 0);
}

TEST(ShopViewBullionItemTest, CountsAreGroupedInThrees) {
    const std::pair<int, std::string> cases[] = {
        {0, ""},
        {-5, ""},
        {999, "999"},
        {1000, "1<size=25> </size>000"},
        {1050, "1<size=25> </size>050"},
        {25000, "25<size=25> </size>000"},
        {1000000, "1<size=25> </size>000<size=25> </size>000"},
    };
    for (const auto& [count, text] : cases) {
        // Groups after the first keep their zeros, so 1050 ends in 050. Zero and negative counts
        // give an empty text.
        EXPECT_EQ(ShopViewBullionItem::FormatCount(count), text) << count;
    }
}

}  // namespace
}  // namespace kelvario
