/*
 * Opens chests on OpenChestView by tapping its mask and counts the taps until the tip reads "Tap
 * To Continue". One tap opens the chest and each card takes one more, so the tap count tells how
 * many cards were drawn. A further tap on a finished chest moves on to the next one in the queue
 * or closes the page. Some tests first replace the card and box tables to make the draw
 * predictable.
 */
#include "data/modules/data_box.h"
#include "data/modules/data_collection.h"
#include "engine/text/text.h"
#include "support/screen_test.h"

namespace kelvario {
namespace {

constexpr int kCardsOfABigChest = 6;

class ChestOpeningTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GoToNextMap();
    }

    // Every card that a small chest draws from now on is the first card.
    static int OnlyTheFirstCard() {
        const RowPtr<DRCollection> first = DataOf<DataCollection>().GetCollection(DRCollection::kFirstCardId);
        ReplaceTable<DataCollection>(std::vector{*first});
        DRBox box = *DataOf<DataBox>().GetBoxDataByType(EnumBox::SmallBox);
        // Percent holds one weight for each of three qualities, counted from Rare, so a Rare card
        // has index 0 and gives {1, 0, 0}. With all the weight on the first card's quality and
        // that card alone in the table, a draw has nothing else to pick.
        box.Percent.assign(3, 0);
        box.Percent.at(static_cast<std::size_t>(first->Quality - static_cast<int>(TypeOfCollectionQuality::Rare))) = 1;
        ReplaceTable<DataBox>(std::vector{box});
        return first->Id;
    }

    // Lets the chest land and taps until it is done; the number of taps that it took.
    int OpenUntilComplete() {
        Play("wait 1.5\nexpect-text OpenChestView/Tip Tap To Open");
        return TapUntilComplete();
    }

    // Each tap gets three seconds for its card to land before the tip is read. The tip may be
    // absent between cards, so its count is checked before its text. The result includes the tap
    // that completes the chest. After 17 taps without completion the test is marked as failed and
    // 0 is returned, which keeps a stuck page from looping forever.
    int TapUntilComplete() {
        for (int taps = 1; taps < 3 * kCardsOfABigChest; ++taps) {
            Play("tap OpenChestView/Mask\nwait 3");
            if (CountOf("OpenChestView/Tip") == 1 && Game().TextOf("OpenChestView/Tip") == "Tap To Continue") {
                return taps;
            }
        }
        ADD_FAILURE() << "the chest never completed";
        return 0;
    }

    static int CardsInRow(int row) { return Shown(fmt::format("OpenChestView/Row{}", row)).ChildCount(); }
};

TEST_F(ChestOpeningTest, TheChestButtonOpensTheStoredChestsHighestFirst) {
    Player().AddBox(EnumBox::SmallBox, 1, "task");
    Player().AddBox(EnumBox::BigBox, 1, "task");
    Play("wait 0.5\nexpect-text ChestSlot/Chest/Count 2\ntap ChestSlot/Chest/Open\nuntil OpenChestView 2");
    Play("expect-text ChestsLeft/Count 2\nexpect-text CardsLeft/Count 6");
    // The big chest goes first although it was added last: one tap to open it and six for its
    // cards make 7.
    EXPECT_EQ(OpenUntilComplete(), 1 + kCardsOfABigChest);
    EXPECT_EQ(Player().GetBoxCount(), 1);
    // A card drawn twice takes one place in the rows, so they are compared with the distinct cards
    // collected and not with six.
    EXPECT_EQ(CardsInRow(1) + CardsInRow(2), std::ssize(Player().GetAllCollectedCollection()));

    Play("tap OpenChestView/Mask\nwait 1.5\nexpect-text CardsLeft/Count 3\nexpect-text ChestsLeft/Count 1");
    EXPECT_EQ(CardsInRow(1) + CardsInRow(2), 0);
    OpenUntilComplete();
    Play("tap OpenChestView/Mask\nwait 0.5\nexpect-closed OpenChestView\nexpect-no-target ChestSlot/Chest/Open");
    EXPECT_EQ(Player().GetBoxCount(), 0);
    Play("expect-no-errors");
}

TEST_F(ChestOpeningTest, AQueueIsOpenedAloneAndTheStoredChestsStay) {
    Player().AddBox(EnumBox::SmallBox, 3, "task");
    // The page gets what AddBox returned as its queue, so it counts one chest and leaves the three
    // stored ones alone.
    UIExtension::OpenUIForm(EnumUIForm::OpenChestView, Player().AddBox(EnumBox::DailyBox, 1, "free_video"));
    Play("until OpenChestView 2\nexpect-text ChestsLeft/Count 1");
    OpenUntilComplete();
    Play("tap OpenChestView/Mask\nwait 0.5\nexpect-closed OpenChestView");
    EXPECT_EQ(Player().GetBoxCount(), 3);
}

TEST_F(ChestOpeningTest, RepeatedCardsFlyEachTimeAndStandOnce) {
    const int card = OnlyTheFirstCard();
    Player().SetSingleCollectionLevel(card, 1);
    const int copies = Player().GetUnusedCollectionCount(card);
    UIExtension::OpenUIForm(EnumUIForm::OpenChestView, Player().AddBox(EnumBox::SmallBox, 1, "task"));
    Play("until OpenChestView 2");
    // One tap for the chest and three for its cards, even though the three draws give the same
    // card and leave a single one standing.
    EXPECT_EQ(OpenUntilComplete(), 4);
    EXPECT_EQ(CardsInRow(1), 1);
    EXPECT_EQ(CardsInRow(2), 0);
    EXPECT_EQ(Player().GetUnusedCollectionCount(card), copies + 3);
}

// At the top level there is no next step for the copies to fill.
TEST_F(ChestOpeningTest, ACardAtItsTopLevelStillFliesAndShowsItsTopLabel) {
    const int card = OnlyTheFirstCard();
    // The list has one entry for each upgrade step, so a level equal to its size is the top one.
    Player().SetSingleCollectionLevel(card, std::ssize(Player().GetCollectionUpgradeRequire()));
    ASSERT_TRUE(Player().IsCollectionMaxLevel(card));
    UIExtension::OpenUIForm(EnumUIForm::OpenChestView, Player().AddBox(EnumBox::SmallBox, 1, "task"));
    Play("until OpenChestView 2\nwait 1.5\ntap OpenChestView/Mask\nwait 3\nexpect-text Card/Max Max");
    EXPECT_EQ(CountOf("Card/Progress"), 0);
    // The script above already made the opening tap, which leaves three of the usual four.
    EXPECT_EQ(TapUntilComplete(), 3);
    Play("expect-no-errors");
}

TEST_F(ChestOpeningTest, AChestWithoutCardsCanBeDismissed) {
    DRBox empty = *DataOf<DataBox>().GetBoxDataByType(EnumBox::SmallBox);
    empty.RewardCount = 0;
    ReplaceTable<DataBox>(std::vector{empty});
    UIExtension::OpenUIForm(EnumUIForm::OpenChestView, Player().AddBox(EnumBox::SmallBox, 1, "task"));
    Play("until OpenChestView 2");
    // The opening tap also completes the chest, as there are no cards to wait for: 1 + 0.
    EXPECT_EQ(OpenUntilComplete(), 1);
    Play("tap OpenChestView/Mask\nwait 0.5\nexpect-closed OpenChestView");
}

TEST_F(ChestOpeningTest, AScreenClosedInMidFlightOpensCleanTheNextTime) {
    // Seconds after the opening tap at which another page interrupts the chest, so that the
    // closing falls into different stages of the animation.
    for (const char* moment : {"0.1", "0.6", "1.3"}) {
        UIExtension::OpenUIForm(EnumUIForm::OpenChestView, Player().AddBox(EnumBox::BigBox, 1, "task"));
        Play(std::string("until OpenChestView 2\nwait 1.5\ntap OpenChestView/Mask\nwait ") + moment);
        Open(EnumUIForm::CollectionView);
        Play("wait 0.5\nexpect-closed OpenChestView\ntap CollectionView/Close\nwait 0.5");
    }
    // A small chest follows the interrupted big ones, so a count, card, tip or description left
    // over from them would show. It has to start at 3 cards and finish in 4 taps.
    UIExtension::OpenUIForm(EnumUIForm::OpenChestView, Player().AddBox(EnumBox::SmallBox, 1, "task"));
    Play("until OpenChestView 2\nexpect-text CardsLeft/Count 3");
    EXPECT_EQ(CountOf("OpenChestView/Card") + CountOf("OpenChestView/Tip"), 0);
    EXPECT_EQ(Shown("OpenChestView/Description").GetComponent<Text>()->Alpha(), 0);
    EXPECT_EQ(OpenUntilComplete(), 4);
    EXPECT_EQ(CardsInRow(1), 3);
    Play("expect-no-errors");
}

TEST_F(ChestOpeningTest, TheCardRevealShowsEachCardOnceHighestIdFirst) {
    const auto nameOf = [](int id) { return DataOf<DataCollection>().GetCollection(id)->CollectionName; };
    UIExtension::OpenUIForm(EnumUIForm::ShowCardView, std::vector{20, 22, 21});
    for (const int id : {22, 21, 20}) {
        Play("until ShowCardView 2\nwait 0.5\nexpect-text ShowCardView/Card/Name " + nameOf(id));
        Play("tap ShowCardView/Mask\ntap ShowCardView/Mask\nwait 0.5");
    }
    Play("expect-closed ShowCardView");

    // A string is not the list of ids that the page works with. It reports an error, but a tap
    // must still close it.
    UIExtension::OpenUIForm(EnumUIForm::ShowCardView, std::string("20"));
    Play("until ShowCardView 2");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("cannot find card info!"));
    Play("tap ShowCardView/Mask\nwait 0.5\nexpect-closed ShowCardView");
}

}  // namespace
}  // namespace kelvario
