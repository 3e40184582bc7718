/*
 * Covers the smaller parts of the main view: the fans button with its milestones, the quick
 * upgrade button, the donations to catch and the stream of viewer comments. Money starts from a
 * known amount where rewards or purchases are checked, so a reward paid twice or not at all shows
 * in the balance. Expected amounts come from the game's own tables and settings, and only a few
 * limits are written out.
 */
#include <set>

#include "data/constant.h"
#include "data/modules/data_bullet_screen.h"
#include "data/modules/data_unlock_fans_reward.h"
#include "data/modules/data_upgrade_item.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "framework/setting/setting_component.h"
#include "game/game_events.h"
#include "game/screen_links.h"
#include "support/screen_test.h"
#include "ui/game_form.h"
#include "ui/main/bs_random_helper.h"
#include "ui/main/bullet_item.h"
#include "ui/main/donation_rewards.h"

namespace kelvario {
namespace {

class FansTest : public ScreenTest {};

TEST_F(FansTest, AMilestonePaysOnceAlsoWhenAnotherFormClosesItsPage) {
    FreezeMoneyAt(0);
    Play("tap FansButton\nwait 0.5\nexpect-closed FansRewardView");

    int seconds = 0;
    // Sets the fans to exactly what the current milestone asks for. The same call fills in
    // seconds, from which the expected reward is worked out below.
    Player().SetCurrentFansCount(DataOf<DataUnlockFansReward>().GetCurrentFansProgress(seconds).y);
    Play("tap FansButton\nuntil FansRewardView 1");
    // Opening the map closes the reward page without a tap on it, and the reward must be paid all
    // the same.
    Open(EnumUIForm::MapView);
    EXPECT_EQ(Player().CurrentMoney(), Player().GetInstantCount(seconds));
    EXPECT_EQ(Player().FansRewardStage(), 1);
    Play("tap MapView/Close\ntap FansButton\nwait 0.5\nexpect-closed FansRewardView");
}

class QuickUpgradeTest : public ScreenTest {};

TEST_F(QuickUpgradeTest, FromTheSecondMapOnItBuysTheCheapestLevelWhileTheMoneyLasts) {
    FreezeMoneyAt(1e9);
    // Money is plentiful, so it is the first map that keeps the button away.
    Play("wait 1\nexpect-no-target QuickBuy");
    MoveToNextMap();

    const int cheapest = DataExtension::GetCheapestUpgradeItemId();
    const RowPtr<DRUpgradeInfoMap> next = Player().GetNextLevelUpgradeInfoById(cheapest);
    // Exactly one level's price: a single purchase brings the money to 0 and makes the button
    // disappear.
    FreezeMoneyAt(next->UpgradePrice);
    Play("wait 1\ntap QuickBuy\nwait 0.5\nexpect-no-target QuickBuy");
    EXPECT_EQ(Player().GetUpgradeInfoLevelById(cheapest), next->Level);
    EXPECT_EQ(Player().CurrentMoney(), 0);

    FreezeMoneyAt(1e12);
    Play("wait 1\nhold QuickBuy 8\nwait 2");
    // A range, since the number of levels bought depends on how fast a held button repeats.
    EXPECT_GT(Player().CurrentUpgradeCount(), 30);
    EXPECT_LE(Player().CurrentUpgradeCount(), 81);
    EXPECT_GT(Player().GetCurrentStarCount(), 0);
}

class DonationTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        FreezeMoneyAt(0);
    }

    static void SetChanceOfSpecial(float chance) {
        // The chance is passed on unchanged: with 0 the donations come out normal, apart from the
        // fifth in a row, and with 1 they come out special.
        Configure([chance](RemoteConfig& config) { config.game_config.donation_model->normal_percent = chance; });
    }

    void CatchNext() {
        // Waits one second longer than the interval between donations, so the next one is sure to
        // be due.
        Game().UntilReachable("Donation", DonationRewards::Model().interval + 1);
        Play("wait 0.3\ntap Donation\nwait 0.5");
    }
};

TEST_F(DonationTest, TheFifthInARowIsSpecialAndItsAdPaysTheLargeReward) {
    SetChanceOfSpecial(0);
    for (int caught = 1; caught <= 4; ++caught) {
        CatchNext();
        EXPECT_EQ(Player().CurrentMoney(), caught * DonationRewards::Normal());
    }
    // The chance is still 0, so this one is special only because four normal ones came before it.
    // Its reward comes from the advertisement.
    CatchNext();
    Game().Tap("SpecialGiftView/WatchAd");
    WatchAdToTheEnd();
    EXPECT_FALSE(Game().IsOpen("SpecialGiftView"));
    EXPECT_EQ(Player().CurrentMoney(), 4 * DonationRewards::Normal() + DonationRewards::Special());
}

TEST_F(DonationTest, ASpecialGiftWhosePageClosesDuringTheAdPaysOnce) {
    SetChanceOfSpecial(1);
    CatchNext();
    Play("tap SpecialGiftView/WatchAd\nwait 0.5");
    UIExtension::CloseUIForm(EnumUIForm::SpecialGiftView);
    WatchAdToTheEnd();
    EXPECT_EQ(TrackedEvents("complete_video").size(), 1U);
    // The page is gone when the advertisement ends, so the normal reward is paid instead of the
    // large one, and just once.
    EXPECT_EQ(Player().CurrentMoney(), DonationRewards::Normal());
}

TEST_F(DonationTest, TheNextOneComesAlthoughThePageCouldNotOpen) {
    SetChanceOfSpecial(1);
    // A template cut off in the middle cannot be read, so the page fails to open. The next
    // donation must come nevertheless.
    ReplaceAsset("Templates/UI/Popup/SpecialGiftView.template", "<Object");
    CatchNext();
    EXPECT_NE(TakeErrors(), "");
    SetChanceOfSpecial(0);
    CatchNext();
    EXPECT_EQ(Player().CurrentMoney(), DonationRewards::Normal());
}

TEST_F(DonationTest, OneThatExpiresPaysNothingAndAStoryHoldsThemBack) {
    const DonationRemoteModel model = DonationRewards::Model();
    // Asking twice gives the same donation; the second call does not create another.
    EXPECT_EQ(Screens().GuideSpawn(), Screens().GuideSpawn());
    Game().Wait(model.duration + 0.1);
    EXPECT_EQ(CountOf("Donation"), 0);
    EXPECT_EQ(Player().CurrentMoney(), 0);

    Game().UntilReachable("Donation", model.interval + 1);
    // False means the story begins, true that it ends. In between, even a full interval brings no
    // donation.
    Raise<StoryStateChangedEventArgs>(false);
    Game().Wait(model.interval + 1);
    EXPECT_EQ(CountOf("Donation"), 0);
    Raise<StoryStateChangedEventArgs>(true);
    Game().UntilReachable("Donation", model.interval + 1);
}

class CommentsTest : public ScreenTest {};

TEST_F(CommentsTest, NoViewerSpeaksTwiceInFiveLinesEvenAcrossARestart) {
    // Mixes entries that do not fit a name with a number: letters for the number, empty names, no
    // colon, a number too large for 32 bits, and one colon too many. Reading them must not upset
    // the choice of speakers.
    Store().SetString(Constant::UserGameData::UserBulletUserNameExcludeInfo, "Juno:x,:,Mara,Pip:99999999999,a:1:2,");
    std::vector<std::string> speakers;
    for (int run = 0; run < 40; ++run) {
        // A new helper for each round stands for a restart: who spoke last can only be known from
        // the store.
        for (const BulletScreen& line : BSRandomHelper().GetNextRoundBulletScreens()) {
            // The name ends at the first colon or space, so "Juno: hi" and "Juno drew" both give
            // Juno.
            speakers.push_back(line.text.substr(0, line.text.find_first_of(": ")));
        }
    }
    ASSERT_EQ(speakers.size(), 40U * 30);
    for (auto first = speakers.begin(); first + 5 <= speakers.end(); ++first) {
        ASSERT_EQ(std::set(first, first + 5).size(), 5U) << *first;
    }
}

TEST_F(CommentsTest, TheStreamWaitsForItsTablesAndReusesItsBubbles) {
    DataOf<DataBulletScreen>().Unload();
    Game().Wait(60);
    // The text the stream came to rest on without its table; it has to change once the next map is
    // reached.
    const std::string stalled = Game().TextOf("Comments");
    MoveToNextMap();
    Game().Wait(20);
    EXPECT_NE(Game().TextOf("Comments"), stalled);
    EXPECT_GE(CountOf("Comments/Comment"), 4);
    EXPECT_LE(CountOf("Comments/Comment"), 5);
    // Counts hidden bubbles too: ten exist in all, of which four or five show at a time.
    EXPECT_EQ(Shown("Comments").GetComponentsInChildren<BulletItem>(true).size(), 10U);
}

TEST_F(CommentsTest, OnlyALineWithAColonIsRebuiltAroundIt) {
    SceneObject& bubble = Shown("Comments/Comment");
    const Text& line = *bubble.GetComponentInChildren<Text>();
    bubble.GetComponent<BulletItem>()->SetItemInfo("Juno drew a sprite");
    EXPECT_EQ(line.GetText(), "Juno drew a sprite");
    bubble.GetComponent<BulletItem>()->SetItemInfo("Juno: <sprite index=1>");
    // The name and colon keep their size; the size tag goes in right after the colon, before the
    // space.
    EXPECT_EQ(line.GetText(), "Juno:<size=45> <sprite index=1>");
}

}  // namespace

}  // namespace kelvario
