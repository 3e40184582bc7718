/*
 * Takes a season with earned rewards through its claim, then compares the claim screen's data with
 * its rows and with the player's bullion. Stars and a first rank make milestone and rank rewards
 * fall due together, and the claim opens the screen although the season closes right after it.
 * Taps on the mask close the screen, with a stop at the new-card screen if the draw brought any.
 * The last test opens the screen with no season at all.
 */
#include "events/views/claim/event_claim_view.h"

#include <gmock/gmock.h>

#include <numeric>

#include "data/modules/data_box.h"
#include "data/modules/data_collection.h"
#include "engine/text/text.h"
#include "events/views/event_view_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::Pair;

class EventClaimViewTest : public EventViewTest {
protected:
    // The reference cast throws std::bad_cast if the form is of another class, and the result may
    // be used only while the screen is open.
    EventClaimView& WaitForClaimView() {
        Game().WaitFor("the claim screen", [] { return UIExtension::HasUIForm(EnumUIForm::EventClaimView); });
        Game().Wait(0.2);
        return dynamic_cast<EventClaimView&>(*UIExtension::GetUIForm(EnumUIForm::EventClaimView));
    }
};

TEST_F(EventClaimViewTest, ChestsAreOpenedAndCardsListedByIdAlsoWhenTheSeasonClosedBeforeTheScreenOpened) {
    OpenSeason({{"reward_config", R"({
        "single_reward_config": [{"rank_upper": 1, "rank_floor": 1, "reward_list": [{"itemid": 13, "count": 1}]}],
        "milestoneReward": [{"id": 7, "count": 2, "require": 1}, {"id": 9, "count": 50, "require": 1},
                            {"id": 7, "count": 1, "require": 1}]})"}});
    EnterEventWorld();
    EarnStars(3);
    m_Event->ChangeRank(1);
    LeaveEventWorld();
    const int cardsPerChest = DataOf<DataBox>().GetBoxDataByType(EnumBox::SmallBox)->RewardCount;
    const double bullion = Player().CurrentBullion();

    // As the enter page claims: the season is closed at once, and the screen opens a frame later.
    m_Event->ClaimRewards();
    m_Event->TryCloseActivity();
    ASSERT_TRUE(m_Event->IsClosed());
    EventClaimView& view = WaitForClaimView();
    // Counts of the same id are summed and the result is in order of id: 7 comes to 2 + 1 = 3, 9
    // stays 50, and 13 is the prize for rank 1.
    EXPECT_THAT(view.Rewards(), ElementsAre(Pair(7, 3), Pair(9, 50), Pair(13, 1)));
    const int drawn = std::accumulate(view.Cards().begin(), view.Cards().end(), 0,
                                      [](int sum, const auto& card) { return sum + card.second; });
    EXPECT_EQ(drawn, 3 * cardsPerChest);
    EXPECT_EQ(Player().CurrentBullion(), bullion + 50) << "granted by the claim, once";
    EXPECT_EQ(TrackedEvents("get_chest").size(), 3);

    Game().Wait(3);
    SceneObject& items = Find("Items");
    ASSERT_EQ(items.ChildCount(), 2 + static_cast<int>(view.Cards().size()));
    EXPECT_FALSE(items.Child(0).Find("Count")->IsActiveSelf()) << "the trophy, without a count";
    EXPECT_EQ(items.Child(1).Find("Count")->GetComponent<Text>()->GetText(), "50");
    // The card rows start after the trophy and the bullion and run through Cards() backwards,
    // hence index 2 and the reverse iterator.
    auto card = view.Cards().rbegin();
    for (int index = 2; index < items.ChildCount(); ++index, ++card) {
        const auto* item = items.Child(index).GetComponent<EventClaimItem>();
        EXPECT_EQ(item->Id(), DataOf<DataCollection>().GetCollection(card->first)->Quality);
        EXPECT_EQ(item->Count(), card->second);
    }

    // Read before the first tap, since that tap may close the screen and leave the view reference
    // dangling.
    const bool hasNewCards = !view.NewCards().empty();
    Game().Tap("EventClaimView/Mask");
    Game().Wait(0.5);
    if (hasNewCards) {
        ASSERT_TRUE(Game().IsOpen("ShowCardView"));
        UIExtension::CloseUIForm(EnumUIForm::ShowCardView);
        Game().Wait(0.5);
        Game().Tap("EventClaimView/Mask");
    }
    Game().Wait(1.5);
    EXPECT_FALSE(Game().IsOpen("EventClaimView"));
    EXPECT_EQ(Player().CurrentBullion(), bullion + 50);
}

TEST_F(EventClaimViewTest, WithoutAnActivityNothingIsGrantedAndThePageGoes) {
    const int cards = static_cast<int>(Player().GetAllCollectedCollection().size());
    UIExtension::OpenUIForm(EnumUIForm::EventClaimView, 7, true);
    Game().Wait(1);
    EXPECT_EQ(TakeErrors(), "no activity info");
    EXPECT_FALSE(Game().IsOpen("EventClaimView"));
    EXPECT_EQ(Player().GetAllCollectedCollection().size(), cards);
}

}  // namespace
}  // namespace kelvario
