/*
 * Takes the pig bank from its unlock through the pop-ups, the page and the purchase to the pig
 * that counts new savings. The fixture installs a plan with small round figures, and its helpers
 * bring the bank to a known state before a page is opened. The tests then compare the screen with
 * the player data, the stored flags and the tracked events. Order matters: the bank has to be
 * unlocked before savings are set, and its limit is pinned by then, so a new limit shows only
 * after a purchase.
 */
#include "app/application.h"
#include "data/constant.h"
#include "data/modules/data_upgrade_item.h"
#include "engine/core/files.h"
#include "engine/platform/json.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "support/screen_test.h"
#include "ui/features/pig_bank/pig_bank_top_handler.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

namespace Keys = Constant::UserGameData;
using State = PigBankTopHandler::TypeOfAnimState;

constexpr int kCanBuy = 200;
constexpr int kFull = 800;
// With upgrade_times at 1, each deposit of the last test adds this much, so three of them make the
// 30 on the bubble.
constexpr int kReward = 10;

class PigBankScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Configure([](RemoteConfig& config) {
            config.game_config.pig_bank_model = PigBankRemoteModel{.plan_name = "test",
                                                                   .sku = "piggy_bank",
                                                                   .buy_available = kCanBuy,
                                                                   .buy_full = kFull,
                                                                   .upgrade_times = 1,
                                                                   .upgrade_reward = kReward,
                                                                   .force_close = false};
        });
    }

    // Buys levels of the first map until the bank opens.
    static void UnlockBank() {
        // The inner loop ends at the level that opens the bank, or when an item has no next level.
        // Once the bank is open, the outer loop runs through the remaining items without buying
        // more.
        for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
            while (!Player().IsPigBankUnlock() && Player().GetNextLevelUpgradeInfoById(item->Id)) {
                Player().DoUpgradeById(item->Id, 0);
            }
        }
        // A fatal assertion leaves only this helper, so the calling test still goes on after a
        // failure here.
        ASSERT_TRUE(Player().IsPigBankUnlock());
    }

    // A bank that holds this much, with the first pop-up seen already and no pop-up due.
    void UnlockedBankWith(int saved) {
        // Cleared before the unlock, because the unlock is what pops up the page while this flag
        // still has its initial value.
        Store().SetBool(Keys::UserPigBankFirstUnlock, false);
        UnlockBank();
        // The badge shows up and pins the plan.
        Game().Wait(0.1);
        Player().SetPigBankSavedBullion(saved);
        // Setting the savings can itself ask for a pop-up, as the icon test shows at 200, so the
        // request is withdrawn after the amount is set and not before.
        Player().SetPigBankAutoPopup(false);
        Store().SetLong(Keys::UserPigBankLastPopupTime, TimeUtils::GetCurrentLocalSeconds());
        Game().Wait(0.5);
    }

    void OpenBank() { Play("tap PigBankEntry\nuntil PigBankPurchaseView 1\nwait 0.5"); }
};

// With the plan that the game ships, bought one level at a time in the upgrade list as a player does.
TEST_F(ScreenTest, TheSavingsStartWithTheLevelAfterTheOneThatOpensTheBank) {
    // The test runs on the plain ScreenTest because PigBankScreensTest would install its own plan.
    Configure([](RemoteConfig& config) {
        const Json shipped = Json::parse(*Files::Read(ContentFolder() + "/RemoteData/local_config_Kelvario.json"));
        config.game_config.pig_bank_model = shipped["game_config"]["pig_bank_model"].get<PigBankRemoteModel>();
    });
    // A large balance keeps the prices from stopping the purchases below.
    FreezeMoneyAt(1e12);
    Play("tap Tab1\nuntil UpgradeView 1\nwait 0.5");
    // The default of 0 makes a counter that was never written read as no savings.
    const auto saveTimes = [] { return Store().GetInt(Keys::UserPigBankSaveTimes, 0); };
    const auto buyOneLevel = [this] {
        // The first row within reach gets one level and ends the call, so one call never buys two
        // levels and the counter can be checked after each.
        for (const std::string row : {"Rug", "Sign", "Shelf", "Bed", "Desk"}) {
            if (Game().CanReach(row + "/Buy")) {
                Game().Tap(row + "/Buy");
                return;
            }
        }
        FAIL() << "nothing left to buy";
    };
    // FAIL leaves only the lambda, so HasFailure is needed to end the loop; without it the loop
    // would spin on when no button can be reached.
    while (!Player().IsPigBankUnlock() && !HasFailure()) {
        buyOneLevel();
        ASSERT_EQ(saveTimes(), 0);
    }
    EXPECT_EQ(TrackedEvents("refresh_piggy_bank").size(), 1);
    EXPECT_EQ(saveTimes(), 0) << "the level that opened the bank counted";
    buyOneLevel();
    EXPECT_EQ(saveTimes(), 1);
}

TEST_F(PigBankScreensTest, TheIconShowsWhileTheBankIsOpenAndTheFirstUnlockPopsThePage) {
    Play("wait 1.5\nexpect-no-target PigBankEntry");
    UnlockBank();
    Play("until PigBankPurchaseView 3\nwait 0.5\ntap PigBankPurchaseView/Close\nwait 1.5");
    EXPECT_FALSE(Game().IsOpen("PigBankPurchaseView"));
    // The default is true, so a missing key fails as well: the flag must really have been stored
    // as false.
    EXPECT_FALSE(Store().GetBool(Keys::UserPigBankFirstUnlock, true));

    // Reaching buy_available brings the page up without a tap. It is then closed and opened
    // through the icon, which gives the three sources in the order unlock, available, icon.
    Player().SetPigBankSavedBullion(kCanBuy);
    Play("wait 1.5\nexpect-open PigBankPurchaseView\ntap PigBankPurchaseView/Close\nwait 1.5");
    Play("expect-text PigBankEntry/Caption 200\ntap PigBankEntry\nwait 0.5\nexpect-open PigBankPurchaseView");
    std::vector<std::string> froms;
    for (const Json& page : TrackedEvents("show_piggy_bank_page")) {
        froms.push_back(page["from"].get<std::string>());
    }
    EXPECT_THAT(froms, testing::ElementsAre("unlock", "available", "icon"));

    Play("tap PigBankPurchaseView/Close\nwait 0.5");
    // Unlike the limit, force_close also acts on a bank that is already unlocked.
    Configure([](RemoteConfig& config) { config.game_config.pig_bank_model->force_close = true; });
    Play("wait 0.5\nexpect-no-target PigBankEntry");
}

TEST_F(PigBankScreensTest, ThePageShowsHowFullTheBankIsAndItsPrice) {
    struct Case {
        int saved;
        std::string shown;
        std::string status;
        bool canBuy;
        std::string description;
    };
    const std::vector<Case> cases{
        {0, "0", "unavailable", false, "800 to get the piggy bank"},
        {kCanBuy, "200", "available", true, "800 to get the piggy bank"},
        {kFull, "FULL!!", "full", true, "The piggy bank is full!"},
    };
    // One bank serves the whole table; the rows change only the savings, so the marks and the
    // price must read the same in each of them.
    UnlockedBankWith(0);
    for (const Case& bank : cases) {
        SCOPED_TRACE(bank.saved);
        Player().SetPigBankSavedBullion(bank.saved);
        // Withdrawn for each row, or a pop-up could open the page ahead of the tap on the icon.
        Player().SetPigBankAutoPopup(false);
        OpenBank();
        EXPECT_EQ(Game().TextOf("Saved/Count"), bank.shown);
        EXPECT_THAT(Game().TextOf("PigBankPurchaseView/Description"), testing::HasSubstr(bank.description));
        EXPECT_THAT(Game().TextOf("Middle/Amount"), testing::HasSubstr("200"));
        EXPECT_THAT(Game().TextOf("Final/Amount"), testing::HasSubstr("800"));
        EXPECT_EQ(Game().TextOf("Buy/Label"), "$ 2.99");
        EXPECT_EQ(Shown("PigBankPurchaseView/Buy").GetComponent<Button>()->IsInteractable(), bank.canBuy);
        // The cast avoids an integer division: 200 of 800 must give 0.25, where whole numbers
        // would give 0.
        EXPECT_FLOAT_EQ(Shown("Progress/Fill").GetComponent<Image>()->FillAmount(),
                        static_cast<float>(bank.saved) / kFull);
        // 200 of 800 lies a quarter along the bar, which runs from -360 to 360.
        EXPECT_FLOAT_EQ(Shown("Progress/Middle").LocalPosition().x, -180);
        EXPECT_EQ(TrackedEvents("show_piggy_bank_page").back()["status"], bank.status);
        // The rays behind the pig turn only while the bank is full.
        const float rays = Shown("PigBankPurchaseView/Rays").LocalRotation();
        Game().Wait(0.5);
        // A single comparison covers both directions: the angle has to change at 800 and must stay
        // as it was at 0 and 200.
        EXPECT_EQ(Shown("PigBankPurchaseView/Rays").LocalRotation() != rays, bank.saved == kFull);
        Play("tap PigBankPurchaseView/Close\nwait 1");
    }
    EXPECT_EQ(TrackedEvents("click_piggy_bank_page").back()["action"], "close");
}

TEST_F(PigBankScreensTest, BuyingPaysTheSavingsOutOnceAndPinsTheNewPlan) {
    UnlockedBankWith(kFull);
    const double bullion = Player().CurrentBullion();
    OpenBank();
    // A cancelled purchase leaves the page open with savings and balance untouched, so the same
    // page can be used for the second try.
    Play("tap PigBankPurchaseView/Buy\nwait 0.5\ntap Cancel\nwait 1\nexpect-open PigBankPurchaseView");
    EXPECT_EQ(Player().PigBankSavedBullion(), kFull);
    EXPECT_EQ(Player().CurrentBullion(), bullion);

    // The new limit arrives while the bank is full. The pinned 800 still decides what this
    // purchase pays, and 1000 applies only to the round that starts after it.
    Configure([](RemoteConfig& config) { config.game_config.pig_bank_model->buy_full = 1000; });
    EXPECT_EQ(Player().PigBankBullionLimit(), kFull);
    Play("tap PigBankPurchaseView/Buy\nwait 0.5\ntap Confirm\nuntil PigBankSuccessView 3\nwait 0.5");
    EXPECT_FALSE(Game().IsOpen("PigBankPurchaseView"));
    EXPECT_THAT(Game().TextOf("PigBankSuccessView/Amount"), testing::HasSubstr("800"));
    EXPECT_EQ(Player().CurrentBullion(), bullion + kFull);
    EXPECT_EQ(Player().PigBankSavedBullion(), 0);
    EXPECT_EQ(Player().PigBankPurchaseTimes(), 1);
    EXPECT_EQ(Player().PigBankBullionLimit(), 1000);
    Play("tap Continue\nwait 2\nexpect-closed PigBankSuccessView");
    // Compared again after the success page is gone, since leaving it must not pay a second time:
    // the gain stays 800, not 1600.
    EXPECT_EQ(Player().CurrentBullion(), bullion + kFull);
}

TEST_F(PigBankScreensTest, WithoutAProductTheBuyButtonOnlyReportsTheClick) {
    UnlockedBankWith(kFull);
    // Swapped after the unlock, so the bank is full and the button can be tapped; only the product
    // is missing.
    Configure([](RemoteConfig& config) { config.game_config.pig_bank_model->sku = "no_such_product"; });
    OpenBank();
    Play("tap PigBankPurchaseView/Buy\nwait 1\nexpect-open PigBankPurchaseView\nexpect-no-target Confirm");
    EXPECT_EQ(TrackedEvents("click_piggy_bank_page").back()["action"], "buy");
    EXPECT_EQ(Player().PigBankSavedBullion(), kFull);
}

TEST_F(PigBankScreensTest, TheTopPigCountsOnToNewSavingsButIsNotRestartedWhileComingOrGoing) {
    UnlockedBankWith(0);
    // The reference is used through all the states, so it relies on the handler living on while
    // the pig comes and goes.
    auto& pig = *Shown("PigBankTop").GetComponent<PigBankTopHandler>();
    ASSERT_EQ(pig.CurState(), State::None);
    const auto deposit = [] {
        Player().SavePigBankBullion();
        // Keeps a deposit from opening the page in the middle of the animation.
        Player().SetPigBankAutoPopup(false);
    };
    deposit();
    Game().Wait(0.1);
    EXPECT_EQ(pig.CurState(), State::Start);
    // A second deposit while the pig is still coming must leave it in Start; its 10 are counted
    // later with the rest.
    deposit();
    Game().Wait(0.1);
    EXPECT_EQ(pig.CurState(), State::Start);
    Game().WaitFor("the count", [&] { return pig.CurState() == State::NumChange; });
    Game().Wait(0.2);
    deposit();
    Game().Wait(0.1);
    EXPECT_EQ(pig.CurState(), State::NumChange);
    // A value below 30 shows that the third deposit joined a count still under way and did not
    // jump to the total.
    EXPECT_LT(std::stoi(Game().TextOf("Bubble/Count")), 3 * kReward);
    Game().WaitFor("the pig to go", [&] { return pig.CurState() == State::End; });
    EXPECT_EQ(Game().TextOf("Bubble/Count"), "30");
    // The fourth deposit comes while the pig is leaving. It must not call the pig back, which then
    // has to reach None by itself.
    deposit();
    Game().Wait(0.1);
    EXPECT_EQ(pig.CurState(), State::End);
    Game().WaitFor("the pig to rest", [&] { return pig.CurState() == State::None; });
}

}  // namespace
}  // namespace kelvario
