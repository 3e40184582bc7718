/*
 * Follows cards and chests from the draw to the bonus and into the save. Tests put their own chest
 * odds, card rows or upgrade costs in place of the game's, act through the player, and then read
 * levels, money, events or saved settings. StartAgain() loads the player anew, which is how the
 * tests reach the code that repairs a save. SetUp() starts the game, so a test body can begin with
 * its tables.
 */
#include "data/collection_util.h"
#include "data/modules/data_box.h"
#include "data/modules/data_collection.h"
#include "data/player_test.h"
#include "engine/core/clocks.h"

namespace kelvario {
namespace {

using enum TypeOfCollection;
using enum TypeOfCollectionQuality;
using CollectionUtil::BuffValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class PlayerCardsTest : public PlayerTest {
protected:
    void SetUp() override { Start(); }

    static std::vector<int> Draw(EnumBox type) {
        // The cards come back through the output argument, in the order in which they were drawn.
        std::vector<int> cards;
        Player().GetCollections({type, "test"}, cards);
        return cards;
    }

    // Replaces the whole chest table with one row, so other kinds of chest do not exist until the
    // next call. The odds are set on the parsed row, in the order of the qualities, beginning with
    // Rare.
    static void UseChest(EnumBox type, std::vector<int> odds, int cards) {
        auto box = RowOf<DRBox>(fmt::format("{},,,0,{},0,0,60", static_cast<int>(type), cards));
        box.Percent = std::move(odds);
        ReplaceTable<DataBox>(std::vector{box});
    }

    static TypeOfCollectionQuality QualityOf(int card) {
        return DataOf<DataCollection>().GetCollection(card)->CardQuality();
    }
};

TEST_F(PlayerCardsTest, TheFirstCardIsFixedAndEveryEighteenthOfBigChestsIsLegendary) {
    UseChest(EnumBox::BigBox, {100, 0, 0}, 18);
    const std::vector<int> cards = Draw(EnumBox::BigBox);
    // Card 20 is Legendary although the odds allow Rare alone. The 17 Rare cards after it bring
    // the saved count to 17, so the next card from a big chest is the eighteenth.
    EXPECT_EQ(cards.front(), 20);
    EXPECT_EQ(std::ranges::count(cards, Rare, QualityOf), 17);
    EXPECT_EQ(Saved("UserBoxMinimum"), "17");

    UseChest(EnumBox::SmallBox, {100}, 3);
    const auto credits = Listen<UserMoneyChangedEventArgs>();
    Draw(EnumBox::SmallBox);
    ASSERT_EQ(credits->size(), 3U);
    // The 60 in the last cell of the row that UseChest() builds comes back as 60 seconds of idle
    // income.
    EXPECT_NEAR(credits->back().ChangeCount, 60 * Player().CurrentIdleMoney(), 1e-6);

    // The odds still rule out Legendary, so the card below can come from the count alone, which
    // then returns to 0.
    UseChest(EnumBox::BigBox, {100, 0, 0}, 1);
    EXPECT_EQ(QualityOf(Draw(EnumBox::BigBox).at(0)), Legendary);
    EXPECT_EQ(Saved("UserBoxMinimum"), "0");
}

TEST_F(PlayerCardsTest, CardsThatLagComeUpMoreOften) {
    // The weights keep the order of the input. Here they add up to 10, so a card at 0 is drawn in
    // 4 of 10 cases and one at 3 or 5 in 1 of 10.
    EXPECT_THAT(DataCollection::DrawWeights({0, 0, 3, 5}), ElementsAre(4, 4, 1, 1));
    EXPECT_THAT(DataCollection::DrawWeights({0, 0, 3}), ElementsAre(2, 2, 1));
    EXPECT_THAT(DataCollection::DrawWeights({5, 0, 0}), ElementsAre(1, 2, 2));

    // Item 1 has not been bought, and card 3 is switched off.
    UseRows<DataCollection, DRCollection>(
        {"1,,10,24,50,1,0,,true,1,0", "2,,10,2,5,1,0,,true,,0", "3,,10,2,5,1,0,,false,,0"});
    // If another card were as likely as card 2, thirty draws in a row would miss it about once in
    // 2^30 runs.
    for (int draw = 0; draw < 30; ++draw) {
        EXPECT_EQ(DataOf<DataCollection>().GetRandomCollectionByQuality(Rare)->Id, 2);
    }
}

TEST_F(PlayerCardsTest, AnEmptyPoolGivesNoCard) {
    // With all odds at zero no quality can be chosen. Further down a quality is chosen, Epic, but
    // the table has no card of it, and 0 is the answer for no card.
    UseChest(EnumBox::SmallBox, {0, 0, 0}, 2);
    EXPECT_THAT(Draw(EnumBox::SmallBox), IsEmpty());
    EXPECT_THAT(TakeErrors(), HasSubstr("collection random get error!"));
    UseRows<DataCollection, DRCollection>({"2,,10,2,5,1,0,,true,,0"});
    EXPECT_EQ(Player().AddRandomCollectionByType(Epic, "test"), 0);
    EXPECT_THAT(TakeErrors(), HasSubstr("collection random get error!"));
    EXPECT_THAT(Player().GetAllCollectedCollection(), IsEmpty());
}

TEST_F(PlayerCardsTest, CopiesBuyLevelsAndASurplusIsGivenBack) {
    // Level 1 takes one copy, level 2 two more and level 3 another four.
    Configure([](GameConfig& game) { game.collection_booster_upgrade = {1, 2, 4}; });
    const auto gains = Listen<GetCollectionEventArgs>();
    Player().AddCollection(Legendary, 20, "test");
    Player().AddCollection(Legendary, 20, "test");
    Game().RunFrame();
    EXPECT_EQ(std::pair(gains->at(0).IsNewOrUpgrade, gains->at(1).IsNewOrUpgrade), std::pair(true, false));
    // The first copy went into level 1, so one spare copy is left where level 2 asks for two. The
    // third copy below makes the upgrade possible.
    EXPECT_FALSE(Player().TryUpgradeCollection(20));
    EXPECT_EQ(TakeErrors(), "Upgrade collection failure!");

    Player().AddCollection(Legendary, 20, "test");
    // Clearing the mark for new cards leaves the possible upgrade as the one reason for the tip,
    // and it has to go once the upgrade is done.
    Player().ClearNewCollection();
    EXPECT_TRUE(Player().IsCollectionEntryTipShow());
    const double income = Player().CurrentIdleMoneyCache();
    EXPECT_TRUE(Player().TryUpgradeCollection(20));
    EXPECT_GT(Player().CurrentIdleMoneyCache(), income);
    EXPECT_FALSE(Player().IsCollectionEntryTipShow());

    // Five saved copies cover 1 + 2 = 3 for level 2, but not the seven for level 3. The two left
    // over move to the unused copies.
    StartAgain(0, {{"UserCollection20", "5"}});
    EXPECT_EQ(Player().GetCollectionLevel(20), 2);
    EXPECT_THAT(std::pair(Saved("UserCollection20"), Saved("UserUnusedCollection20")), Pair("3", "2"));
}

TEST_F(PlayerCardsTest, BonusesApplyByTheirBoosterType) {
    // The fourth cell is the type of the bonus and the fifth its amount. Cards 1 and 2 share a
    // type so that their amounts are combined.
    UseRows<DataCollection, DRCollection>({"1,,10,2,25,1,0,,true,,0", "2,,10,2,25,1,0,,true,,0",
                                           "3,,10,5,2,3,0,,true,,0", "4,,10,3,4,5,0,,true,,0",
                                           "5,,10,24,100,1,0,,true,4,0", "6,,10,6,50,1,0,,false,,0"});
    EXPECT_EQ(BuffValue(10, AdCashUp), 10) << "a factor that nobody owns changes nothing";
    // Each has one value, and the requirement list has more levels than that.
    Player().SetAllCollectionLevel(3);
    // Two bonuses of 25 percent turn 10 into 15. The duration gains a flat 2, the ad cash is
    // multiplied by 4, and the 100 percent of card 5 count for item 4 but not for item 5. Card 6
    // is switched off and leaves 10 as it is.
    EXPECT_EQ(BuffValue(10, DonationRewardUp), 15);
    EXPECT_EQ(BuffValue(10.0F, BoosterDurationUp), 12);
    EXPECT_EQ(BuffValue(10.0, AdCashUp), 40);
    EXPECT_EQ(BuffValue(10.0, UpgradeItemUp, 4), 20);
    EXPECT_EQ(BuffValue(10.0, UpgradeItemUp, 5), 10);
    EXPECT_EQ(BuffValue(10, FansRewardUp), 10);
    EXPECT_EQ(CollectionUtil::CollectionBuffFormat(3), "m");

    Player().SetSingleCollectionLevel(99, 1);
    EXPECT_FALSE(Player().IsCollectionCollected(99));
    EXPECT_EQ(TakeErrors(), "There is no card 99.");
}

TEST_F(PlayerCardsTest, OddCardsInTheSaveGiveNoBonusAndLoseNothing) {
    // Card 10 is listed without a saved count and card 777 is not in the table, so the whole bonus
    // has to come from card 20. Its three copies make level 2, whose value has index 1.
    StartAgain(0, {{"UserCollectionModel", R"({"m_Collections":[10,777,20]})"},
                   {"UserCollection777", "1"},
                   {"UserCollection20", "3"}});
    EXPECT_EQ(Player().GetCollectionBuffValue(IdleIncomeUp),
              DataOf<DataCollection>().GetCollection(20)->BoosterValue[1]);

    // With an empty cost list no level can be worked out from the copies, and the saved count must
    // survive that unchanged.
    Configure([](GameConfig& game) { game.collection_booster_upgrade.clear(); });
    StartAgain();
    EXPECT_EQ(Saved("UserCollection20"), "3");
}

TEST_F(PlayerCardsTest, TheBestChestOpensFirstAndTheListIsSaved) {
    const auto changes = Listen<BoxCountChangeEventArgs>();
    // AddBox() returns the chests it has added, which lets the test name one of them later.
    const ChestQueue small = Player().AddBox(EnumBox::SmallBox, 2, "task");
    const ChestQueue big = Player().AddBox(EnumBox::BigBox, 1, "gold");
    EXPECT_EQ(changes->size(), 2U);
    EXPECT_EQ(Player().GetNextBox(), big.front());
    Player().OpenBox();
    // The big chest was added last but is opened first, after which the small ones follow in the
    // order they were added.
    EXPECT_EQ(Player().GetNextBox(), small.front());
    Player().OpenBox(small.back());
    EXPECT_EQ(changes->size(), 2U) << "an opening is reported in the next frame";
    EXPECT_EQ(Saved("UserBox"), R"({"model":[{"enumBox":1,"reason":"task"}]})");

    // On the first map this adds nothing. Once that map is finished, the first call adds a chest
    // and the second does not.
    Player().CheckGuideBox();
    EXPECT_EQ(Player().GetBoxCount(), 1);
    FinishMap();
    Player().CheckGuideBox();
    Player().CheckGuideBox();
    EXPECT_EQ(Player().GetBoxCount(), 2);
}

TEST_F(PlayerCardsTest, DailyChestsAndGiftsRefillOnceADay) {
    // The saved chest number counts down with each purchase, while the two gift numbers count up
    // with each claim.
    const auto takeOneOfEach = [] {
        Player().TryToRefreshDailyChestCount();
        Player().BuyDailyChest();
        Player().AddAdBoosterRewardClaimedCount(EnumAdBooster::MixMoneyBullion);
        Player().AddMixBullionTimes();
        return std::vector{Saved("UserDailyChest"), Saved("UserAdBoosterMixMoneyBullion"),
                           Saved("UserAdBoosterMixMoneyBullionBullionTimes")};
    };
    // The first round leaves 2 chests and the second 1. A day later the stock is full again before
    // the purchase, so 2 are left, and the gifts count from 1.
    takeOneOfEach();
    EXPECT_THAT(takeOneOfEach(), ElementsAre("1", "2", "2"));
    WallClock::Advance(24 * 3600);
    EXPECT_THAT(takeOneOfEach(), ElementsAre("2", "1", "1"));
}

}  // namespace
}  // namespace kelvario
