/*
 * Checks the card collection page and the detail page of a single card. The tests replace the card
 * table with a few cards made by Card, give some of them to the player through Own, and then open
 * a page and read its slots. Tables and ownership have to be in place before the page opens, since
 * the expected texts are worked out from them.
 */
#include <fmt/core.h>

#include "data/modules/data_collection.h"
#include "support/screen_test.h"

namespace kelvario {
namespace {

class CollectionViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GoToNextMap();
    }

    // Starts from a copy of the first real card, so the fields that are not set here keep valid
    // values.
    static DRCollection Card(int id, TypeOfCollectionQuality quality, int sort) {
        DRCollection card = *DataOf<DataCollection>().GetCollection(DRCollection::kFirstCardId);
        card.Id = id;
        card.CollectionName = fmt::format("Card {}", id);
        card.Quality = static_cast<int>(quality);
        card.Sort = sort;
        return card;
    }

    // Sets the level first and then adds copies until the spare count is reached. The loop starts
    // at the count that the player already has, so those copies are not added twice. It can only
    // add: if there are more than spareCopies to begin with, the assertion fails.
    static void Own(const DRCollection& card, int level, int spareCopies) {
        Player().SetSingleCollectionLevel(card.Id, level);
        for (int copy = Player().GetUnusedCollectionCount(card.Id); copy < spareCopies; ++copy) {
            Player().AddCollection(card.CardQuality(), card.Id, "task");
        }
        ASSERT_EQ(Player().GetUnusedCollectionCount(card.Id), spareCopies);
    }

    static std::vector<std::string> SlotNames() {
        std::vector<std::string> names;
        for (const SceneObject* slot : Shown("CollectionView/Cards").Children()) {
            names.push_back(slot->Name());
        }
        return names;
    }

    // The number of copies that lead from this level to the next; Step(0) is what a card that is
    // not owned asks for. At the top level there is no entry left and at() throws.
    static int Step(int level) { return Player().GetCollectionUpgradeRequire().at(static_cast<std::size_t>(level)); }
};

TEST_F(CollectionViewTest, OwnedCardsComeFirstThenTheBetterQualityThenTheirPlace) {
    const DRCollection a = Card(101, TypeOfCollectionQuality::Rare, 1);
    const DRCollection b = Card(102, TypeOfCollectionQuality::Legendary, 0);
    const DRCollection c = Card(103, TypeOfCollectionQuality::Legendary, 5);
    const DRCollection d = Card(104, TypeOfCollectionQuality::Epic, 2);
    ReplaceTable<DataCollection>(std::vector{a, b, c, d});
    for (const DRCollection& owned : {a, c, d}) {
        Own(owned, 1, 0);
    }
    Play("tap Collection\nuntil CollectionView\nwait 0.5");
    // Among the owned cards Legendary 103 precedes Epic 104 and Rare 101. Card 102 is Legendary
    // too and has the lowest Sort, but comes last because it is not owned.
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"Card103", "Card104", "Card101", "Card102"}));
    Play("expect-text Card102/Copies 0/" + std::to_string(Step(0)));
    // The sum over an unowned and an owned card is 1, so the mark is on one of them and not on
    // both.
    EXPECT_EQ(CountOf("Card102/NotOwned") + CountOf("Card101/NotOwned"), 1);
}

TEST_F(CollectionViewTest, SpareCopiesBuyTheNextLevel) {
    const DRCollection card = Card(101, TypeOfCollectionQuality::Epic, 1);
    const DRCollection top = Card(102, TypeOfCollectionQuality::Rare, 2);
    ReplaceTable<DataCollection>(std::vector{card, top});
    // One copy more than the step needs, so that the upgrade leaves 1 and not 0: this shows that
    // it takes the price of the step and not the whole stock.
    Own(card, 1, Step(1) + 1);
    Own(top, std::ssize(Player().GetCollectionUpgradeRequire()), 0);

    Play("tap Collection\nuntil CollectionView\nwait 0.5\nexpect-text Card102/Max Max");
    EXPECT_EQ(CountOf("Card102/Upgrade") + CountOf("Card102/Progress"), 0);
    // While an upgrade is ready its button takes the place of the bar, whose count lies under it.
    Play("expect-text Card101/Upgrade Upgrade");
    EXPECT_EQ(Game().TextOf("Card101/Copies"), fmt::format("{}/{}", Step(1) + 1, Step(1)));
    Play("tap Card101/Upgrade\nwait 1.5");
    EXPECT_EQ(Player().GetCollectionLevel(card.Id), 2);
    Play(fmt::format("expect-text Card101/Copies 1/{}\nexpect-no-target Card101/Upgrade", Step(2)));
    EXPECT_THAT(TrackedNames(), testing::Contains(testing::HasSubstr("collection")));
}

TEST_F(CollectionViewTest, ANewCardIsMarkedUntilTheScreenCloses) {
    const int id = DRCollection::kFirstCardId;
    Player().AddCollection(TypeOfCollectionQuality::Rare, id, "task");
    ASSERT_TRUE(Player().IsNewCollection(id));
    Play("tap Collection\nuntil CollectionView\nwait 0.5");
    EXPECT_EQ(CountOf(fmt::format("Card{}/New", id)), 1);
    // Closing the page is what clears the mark; opening it left the card new.
    Play("tap CollectionView/Close\nwait 0.5\nexpect-closed CollectionView");
    EXPECT_FALSE(Player().IsNewCollection(id));
}

TEST_F(CollectionViewTest, TheDetailPageShowsTheLevelTheCopiesAndTheBonus) {
    const DRCollection card = Card(101, TypeOfCollectionQuality::Legendary, 1);
    const DRCollection top = Card(102, TypeOfCollectionQuality::Rare, 2);
    ReplaceTable<DataCollection>(std::vector{card, top});
    Own(card, 2, 1);
    Own(top, std::ssize(Player().GetCollectionUpgradeRequire()), 0);

    UIExtension::OpenUIForm(EnumUIForm::CollectionDetailView, card.Id);
    Play("until CollectionDetailView\nwait 0.5\nexpect-text CollectionDetailView/Name Card 101");
    Play(fmt::format("expect-text Level Lv.2\nexpect-text Copies 0/{}\nexpect-no-target Max", Step(2)));
    EXPECT_THAT(Game().TextOf("CollectionDetailView/Buff"), testing::StartsWith("+"));
    Play("tap CollectionDetailView/Close\nwait 0.5\nexpect-closed CollectionDetailView");

    UIExtension::OpenUIForm(EnumUIForm::CollectionDetailView, top.Id);
    Play("until CollectionDetailView\nwait 0.5\nexpect-text CollectionDetailView/Max Max level");
    EXPECT_EQ(CountOf("CollectionDetailView/Progress"), 0);
    Play("tap CollectionDetailView/Close\nwait 0.5");

    // The table holds just 101 and 102 here, so the page finds no card, reports the id and does
    // not stay open.
    UIExtension::OpenUIForm(EnumUIForm::CollectionDetailView, 999);
    Play("wait 1\nexpect-closed CollectionDetailView");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("no card 999"));
}

}  // namespace
}  // namespace kelvario
