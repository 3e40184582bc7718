/*
 * Checks the paid offers for the golden gun and the alpaca, the mascot that shows running
 * doublings, and the unlimited energy won from an ad. Purchases and ads are played through on
 * screen, including the cancelled ones, and then compared with the flags in the store. The career
 * and the event world keep flags of their own, so several tests repeat their steps after changing
 * the world.
 */
#include <gmock/gmock.h>

#include "data/constant.h"
#include "engine/animation/skeleton.h"
#include "game/boosters/ad_booster_component.h"
#include "services/offers/iap_component.h"
#include "support/screen_test.h"
#include "util/time/count_down_timer.h"

namespace kelvario {
namespace {

using Constant::UserGameData::UserAdEnergy;
using Constant::UserGameData::UserGoldenGunPopup;
constexpr int kEventMap = 10001;

// One offer with its pages and store keys, so that both offers can run through the same steps. The
// keys are those of the career; the event world uses the same keys with "_Event" appended.
struct Offer {
    EnumUIForm page;
    std::string name;
    std::string successPage;
    std::string shownKey;  // of the career
    std::string ownedKey;
    std::string eventTitle;  // on map 10001
};

const Offer kGoldenGun{EnumUIForm::GoldenGunPurchaseView, "GoldenGunPurchaseView",      "GoldenGunSuccessView",
                       UserGoldenGunPopup.InNormal(),     "UserGameData.UserGoldenGun", "Pumpkin popper!"};
const Offer kAlpaca{EnumUIForm::AlpacaPurchaseView, "AlpacaPurchaseView",      "AlpacaSuccessView",
                    "UserGameData.UserAlpacaPopup", "UserGameData.UserAlpaca", "Spooky alpaca!"};

class OffersTest : public ScreenTest {
protected:
    void EnterEventWorld() {
        ChangeWorld(kEventMap);
        Game().Wait(1);
    }

    static bool IsSet(const std::string& key) { return Store().GetBool(key, false); }
};

TEST_F(OffersTest, OnlyAConfirmedPurchaseGrantsTheOfferAndOpensItsThanks) {
    const auto alpacaNews = Listen<AlpacaPurchaseSuccessEventArgs>();
    for (const Offer& offer : {kGoldenGun, kAlpaca}) {
        SCOPED_TRACE(offer.name);
        Open(offer.page);
        Play("wait 0.5\nexpect-text " + offer.name + "/Buy $ 4.99");
        // The cancelled purchase comes first, while the offer is not owned yet, so a flag set too
        // early would show.
        Play("tap Buy\nuntil-target Cancel 5\ntap Cancel\nwait 1\nexpect-open " + offer.name);
        EXPECT_FALSE(IsSet(offer.ownedKey));
        Play("tap Buy\nuntil-target Confirm 5\ntap Confirm\nuntil " + offer.successPage + " 5\nwait 0.5");
        EXPECT_TRUE(IsSet(offer.ownedKey));
        EXPECT_FALSE(Game().IsOpen(offer.name));
        Play("tap Continue\nwait 0.5\nexpect-closed " + offer.successPage);
    }
    // The listener was there for both offers, so the golden gun's purchase did not raise the
    // alpaca's event.
    EXPECT_EQ(alpacaNews->size(), 1U);
    EXPECT_THAT(TrackedNames(), testing::Contains("click_goldgun_page").Times(2));
}

TEST_F(OffersTest, WithoutItsProductAPageSellsNothing) {
    Configure([](RemoteConfig& config) {
        std::erase_if(config.iap_config.iap_list, [](const IAPInfo& info) { return info.sku == "alpaca"; });
    });
    // The shop has to read its configuration again after the product was removed, and before the
    // page asks for the price.
    GameComponentCenter::IAP->InitConfig();
    Open(kAlpaca.page);
    Play("wait 0.5\nexpect-text AlpacaPurchaseView/Buy Not on sale\ntap Buy\nwait 1\nexpect-no-target Confirm");
    EXPECT_FALSE(IsSet(kAlpaca.ownedKey));
}

// A page is kept for its next opening, also into the other world, where its flag is still to be set.
TEST_F(OffersTest, EveryOpeningMarksThePageShownInTheWorldOfTheMoment) {
    for (const Offer& offer : {kGoldenGun, kAlpaca}) {
        // Cleared first, so that a flag found after opening the page was set by this opening.
        Store().SetBool(offer.shownKey, false);
        Open(offer.page);
        EXPECT_TRUE(IsSet(offer.shownKey)) << offer.name;
        Play("wait 0.5\ntap " + offer.name + "/Close\nwait 0.5");
    }
    EnterEventWorld();
    for (const Offer& offer : {kGoldenGun, kAlpaca}) {
        SCOPED_TRACE(offer.name);
        // Showing the page in the career must not have counted for the event world.
        ASSERT_FALSE(IsSet(offer.shownKey + "_Event"));
        Open(offer.page);
        Play("wait 0.5\nexpect-text " + offer.name + "/Buy $ 1.99");
        EXPECT_EQ(Game().TextOf(offer.name + "/Ribbon/Title"), offer.eventTitle);
        EXPECT_TRUE(IsSet(offer.shownKey + "_Event"));
        Play("tap Buy\nuntil-target Confirm 5\ntap Confirm\nuntil " + offer.successPage + " 5\ntap Continue\nwait 0.5");
        EXPECT_TRUE(IsSet(offer.ownedKey + "_Event"));
        // A purchase in the event world stays there: the career's flag is still unset.
        EXPECT_FALSE(IsSet(offer.ownedKey));
    }
}

class AlpacaMascotTest : public OffersTest {
protected:
    // The clip tells which doublings run. In the career idle1 stands for the idle booster, idle2
    // for the alpaca and idle3 for both. In the event world idle1 is again the booster alone,
    // while idle4 is the alpaca and idle5 both.
    static std::string Look() {
        const auto& mascot = static_cast<Skeleton&>(*Shown("AlpacaSlot/Mascot").GetComponent<Skeleton>());
        return std::string(mascot.CurrentClip());
    }
    static bool IsShown() { return CountOf("AlpacaSlot/Mascot") > 0; }

    // Skips the shop and does what matters to the mascot. The flag is set before the event is
    // raised, so that a listener that reads it finds the alpaca in use.
    void BuyAlpaca() {
        Player().SetIsUsingAlpaca(true);
        Raise<AlpacaPurchaseSuccessEventArgs>();
        Game().Wait(0.2);
    }
    void SetIdleBooster(bool isOn) {
        if (isOn) {
            GameComponentCenter::AdBooster->UseDoubleIncome(EnumAdBooster::DoubleIdleIncome);
        } else {
            GameComponentCenter::AdBooster->ClearAds();
        }
        Game().Wait(0.2);
    }
};

TEST_F(AlpacaMascotTest, TheMascotShowsOnlyTheDoublingsOfTheCurrentWorld) {
    EXPECT_FALSE(IsShown());
    SetIdleBooster(true);
    EXPECT_EQ(Look(), "idle1");
    SetIdleBooster(false);
    EXPECT_FALSE(IsShown());
    SetIdleBooster(true);
    BuyAlpaca();
    EXPECT_EQ(Look(), "idle3");
    SetIdleBooster(false);
    EXPECT_EQ(Look(), "idle2");

    EnterEventWorld();
    // The career's alpaca is still owned at this point, but it does not count in this world.
    EXPECT_FALSE(IsShown());
    SetIdleBooster(true);
    EXPECT_EQ(Look(), "idle1");
    BuyAlpaca();
    EXPECT_EQ(Look(), "idle5");
    SetIdleBooster(false);
    EXPECT_EQ(Look(), "idle4");
}

class EnergyOfferTest : public ScreenTest {
protected:
    void Offer(bool isOn, int seconds) {
        Configure([&](RemoteConfig& config) {
            config.switchers_config.unlimited_energy_ad_enable = isOn;
            config.game_config.unlimited_energy_ad_duration = seconds;
        });
    }
    // Holds a touch on the studio for 25 seconds to use up the energy, then leaves a second for
    // the badge to appear. The assertion makes sure that no drink is running, as the offer is
    // about to be judged.
    void DrainTheBattery() {
        Play("press 0,-500\nwait 25\nrelease\nwait 1");
        ASSERT_FALSE(Player().IsToolInUse(EnumTools::EnergyDrink));
    }
    // Gives 0 when the player has no timer for the drink.
    static std::int64_t DrinkSecondsLeft() {
        const auto drink = Player().ToolsTimer().find(static_cast<int>(EnumTools::EnergyDrink));
        return drink == Player().ToolsTimer().end() ? 0 : drink->second->RemainTime;
    }
};

// Without a time there is nothing to give: an ad-won drink of no length would never be taken back.
TEST_F(EnergyOfferTest, TheBadgeComesOnlyWhenSwitchedOnWithATime) {
    for (const auto& [isOn, seconds] : {std::pair{false, 180}, {true, 0}, {true, -60}}) {
        Offer(isOn, seconds);
        DrainTheBattery();
        EXPECT_FALSE(Game().CanReach("EnergyEntry/Energy")) << isOn << " " << seconds;
    }
    // The same steps with a valid offer bring the badge, so its absence above was due to the
    // settings and not to a battery that was not empty.
    Offer(true, 90);
    DrainTheBattery();
    Play("expect-target EnergyEntry/Energy");
}

TEST_F(EnergyOfferTest, AWatchedAdStartsTheDrinkForTheConfiguredTimeAndTakesTheBadgeDown) {
    Offer(true, 90);
    DrainTheBattery();
    Play("until-target EnergyEntry/Energy 2\ntap EnergyEntry/Energy\nuntil UnlimitedEnergyAdView 2\nwait 0.5");
    // The label counts whole minutes, so 90 seconds read as 1. The first ad is closed early and
    // must leave the page open without starting the drink.
    Play("expect-text Time/Label + 1 Min\ntap WatchAd\nwait 0.5\ntap AdSheet/Close\nwait 1");
    EXPECT_TRUE(Game().IsOpen("UnlimitedEnergyAdView"));
    EXPECT_FALSE(Player().IsToolInUse(EnumTools::EnergyDrink));
    Play("tap WatchAd");
    WatchAdToTheEnd();
    EXPECT_FALSE(Game().IsOpen("UnlimitedEnergyAdView"));
    EXPECT_TRUE(Store().GetBool(UserAdEnergy.InNormal(), false));
    // The full 90 seconds are granted, not the minute on the label. The lower bound leaves room
    // for the time that passes before the check.
    EXPECT_THAT(DrinkSecondsLeft(), testing::AllOf(testing::Gt(80), testing::Le(90)));
    EXPECT_FALSE(Game().CanReach("EnergyEntry/Energy"));
}

TEST_F(EnergyOfferTest, AnAdThatEndsAfterTheOfferWasWithdrawnGrantsNothing) {
    Offer(true, 90);
    Open(EnumUIForm::UnlimitedEnergyAdView);
    Play("wait 0.5\ntap WatchAd");
    // The offer is withdrawn while the ad is already running. The duration that counts is
    // therefore the one at the end of the ad, and with 0 seconds neither the drink nor its flag
    // may be set.
    Offer(true, 0);
    WatchAdToTheEnd();
    EXPECT_FALSE(Player().IsToolInUse(EnumTools::EnergyDrink));
    EXPECT_FALSE(Store().GetBool(UserAdEnergy.InNormal(), false));
}

}  // namespace
}  // namespace kelvario
