/*
 * Plays the whole game with local ads, a local store and either an embedded or a scripted service,
 * and checks what the player gets when these work, fail or are cut off. A test launches the game,
 * lets frames run to the main view, acts through components or taps, and then reads answers,
 * tracked events, preferences and files. Faults are mostly set up between Prepare and
 * RunToMainView, before the first frame. Restarting or killing the game keeps the fixture and its
 * data folder, which shows what was really stored.
 */
#include "app/application.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "data/remote/user_info_cache.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "framework/base/framework.h"
#include "framework/setting/setting_component.h"
#include "framework/web/network_component.h"
#include "services/ads/ads_show_component.h"
#include "services/offers/iap_component.h"
#include "services/sdk/game_sdk_init_component.h"
#include "services/sdk/reporting_sdks.h"
#include "services/sdk/sdk_platforms.h"
#include "services/user/client_http.h"
#include "standins/ads/local_ads.h"
#include "standins/store/local_store.h"
#include "support/game_test.h"
#include "support/scripted_service.h"
#include "ui/ui_extension.h"

#include <gmock/gmock.h>

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesInGameTest : public GameTest {
protected:
    // Launches and leaves the intro out; no frame has run yet.
    void Prepare() {
        Launch();
        Preferences::SetString("UserGameData.WatchedFirstVideo", "1");
    }

    void RunToMainView() {
        Game().Until("MainView");
        Game().Wait(1);
    }

    // Tests that swap an SDK or make one fail call the two halves themselves, with the change in
    // between.
    void Start() {
        Prepare();
        RunToMainView();
    }

    // Has the embedded service send the packaged configuration with these changes.
    void Serve(const Json& changes) {
        Json config = Json::parse(*Files::Read(ContentFolder() + "/RemoteData/local_config_Kelvario.json"));
        // A merge patch goes into nested objects, so only the named fields change; an array,
        // however, is replaced as a whole.
        config.merge_patch(changes);
        // Must be written before the launch or restart that is meant to take it.
        m_DataFolder.Write("service/remote_config.json", config.dump());
    }

    static LocalAds& Ads() { return dynamic_cast<LocalAds&>(*Sdks().AdMediation); }

    // The answer may come long after this returns, so the callback holds its own copy of the
    // placement. The short wait is enough for a refusal, but a watched ad needs several seconds
    // more.
    void AskForAd(const std::string& placement) {
        GameComponentCenter::AdsShow->ShowRewardedAd(placement, [this, placement](bool isEarned, bool) {
            m_Answers.push_back(placement + (isEarned ? " earned" : " refused"));
        });
        Game().Wait(0.2);
    }

    // The sku must be known to the shop, since the result of GetIapInfo is dereferenced unchecked.
    // On return the store sheet is normally open and waits for Confirm or Cancel.
    void Buy(const std::string& sku) {
        IAPComponent& iap = *GameComponentCenter::IAP;
        iap.Purchase("ShopView", *iap.GetIapInfo(sku), [this](bool ok, const std::string& text) {
            // Plays the part of handing over the goods: the setting is looked up after a kill to
            // see whether the grant was kept.
            GameComponentCenter::Setting->SetBool("Test.Granted", ok);
            m_Answers.push_back(text);
        });
        Game().Wait(0.6);
    }

    // Answers of ads and purchases in order of arrival. It belongs to the fixture, so it outlives
    // a restart of the game.
    std::vector<std::string> m_Answers;
};

TEST_F(ServicesInGameTest, TheFirstLaunchSignsInAndTheSecondLogsInAndTakesTheServedConfiguration) {
    Start();
    ASSERT_TRUE(UserInfoCache::Instance().IsLogin());
    const std::string id = UserInfoCache::Instance().User()->user_id;
    EXPECT_EQ(Preferences::GetString("Quillon.UserId"), id);

    // The plain value 1 is overridden by the version block, so 4242 shows both that the served
    // configuration was taken and that its block was applied.
    Serve({{"game_config", {{"offline_max_time", 1}, {"__install_version__[0.1,9.0)", {{"offline_max_time", 4242}}}}}});
    Game().KillAndRestart();
    RunToMainView();
    EXPECT_TRUE(UserInfoCache::Instance().IsLogin());
    // The same id after the kill means that the stored user was logged in and no new one was made.
    EXPECT_EQ(UserInfoCache::Instance().User()->user_id, id);
    EXPECT_EQ(RemoteConfigCache::Instance().Config()->game_config.offline_max_time, 4242);
    EXPECT_THAT(*Files::Read(m_DataFolder.Path() + "/analytics.jsonl"), testing::Not(HasSubstr(id)));
}

TEST_F(ServicesInGameTest, AFailedOrUnreadableLoginIsRetriedThriceAtOnceAndThenSlowly) {
    Prepare();
    ScriptedService service;
    // The reply is well formed, but the user is a string where an object is expected, so the login
    // must count as failed.
    service.replies["/sign-in"] = ScriptedService::Data({{"user", "not a record"}});
    RunToMainView();
    // One first attempt and three quick retries.
    EXPECT_EQ(service.Sent("/sign-in").size(), 4);

    service.replies["/sign-in"] = ScriptedService::Raw("<html>");
    // After the quick retries the pace drops: just one more attempt falls within these 20 seconds.
    Game().Wait(20);
    EXPECT_EQ(service.Sent("/sign-in").size(), 5);

    service.replies["/sign-in"] = ScriptedService::Data({{"user", {{"user_id", "kv_1"}}}});
    Game().Wait(65);
    // Signing in and logging in are added up, so the check holds whichever of the two the last
    // attempt uses.
    EXPECT_EQ(service.Sent("/sign-in").size() + service.Sent("/login").size(), 6);
    EXPECT_EQ(service.Sent("/user/kv_1/attribution-info").size(), 1);
    EXPECT_EQ(TrackedEvents("login_result").back()["result"], true);
}

TEST_F(ServicesInGameTest, TheGamePlaysWithoutAServiceAndPastAnSdkThatFails) {
    struct BrokenSdk final : ISessionAnalyticsSdk {
        void Start(const std::string&, const Options&) override { throw std::runtime_error("no library"); }
        void SetVersionName(const std::string&) override {}
    };
    m_Options.service = LaunchOptions::kNoService;
    Prepare();
    Sdks().SessionAnalytics = std::make_shared<BrokenSdk>();
    RunToMainView();
    // The exception is logged once and the launch goes on to the main view.
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("no library")));
    Log::ClearErrors();

    const double money = Player().CurrentMoney();
    Game().Wait(3);
    EXPECT_GT(Player().CurrentMoney(), money);
    EXPECT_EQ(Game().TextOf("LoadingText"), "");
    EXPECT_TRUE(GameComponentCenter::AdsShow->IsAdReady());
}

TEST_F(ServicesInGameTest, TheNetworkIsReachableWhileTheUserServiceAnswersAndNeverWithoutAService) {
    // Looks the component up on each call, so the same lambda serves the second launch below.
    const auto isReachable = [] { return Framework::Require<NetworkComponent>().IsReachable(); };
    m_Options.service = LaunchOptions::kNoService;
    Prepare();
    EXPECT_FALSE(isReachable()) << "before any request";
    RunToMainView();
    EXPECT_FALSE(isReachable());

    m_Options.service = LaunchOptions::kEmbeddedService;
    Prepare();
    ScriptedService service;
    RunToMainView();
    struct Case {
        const char* what;
        HttpReply reply;
        bool isReachable;
    };
    // From the second case on, the expected answer is the opposite of the one before, so a state
    // that got stuck would show. What counts is that some reply came: an unreadable page or status
    // 503 still proves a connection.
    const Case cases[] = {
        {"no connection", HttpReply(), false},
        {"an unreadable reply", ScriptedService::Raw("<html>"), true},
        {"no connection again", HttpReply(), false},
        {"an error status", ScriptedService::Raw("", 503), true},
    };
    for (const Case& c : cases) {
        // Every request of the game meets the same reply, so that none answers otherwise in the meantime.
        service.replies = {{"", c.reply}};
        // Sent without callbacks; the outcome is seen only through the network component.
        ClientHttp::HttpGet({}, "/game-api/time", {}, {});
        Game().Wait(0.5);
        EXPECT_EQ(isReachable(), c.isReachable) << c.what;
    }
}

TEST_F(ServicesInGameTest, AnAdPaysOnlyWhenWatchedAndKeepsItsCallbackFromALaterRequest) {
    Start();
    AskForAd("idle_x2");
    Game().Tap("AdSheet/Close");
    Game().Wait(5);
    // Closing the ad early gives no answer at all, not even a refusal.
    EXPECT_THAT(m_Answers, IsEmpty());

    AskForAd("tap_x2");
    // Asked while the first ad is still showing, so it is refused at once. Its answer therefore
    // comes first, and the first request keeps its own callback.
    AskForAd("gift_cash");
    Game().Wait(5);
    EXPECT_THAT(m_Answers, ElementsAre("gift_cash refused", "tap_x2 earned"));
    EXPECT_GT(GameComponentCenter::AdsShow->GetEcpm("local-interstitial"), 0);
    ASSERT_EQ(TrackedEvents("complete_video").size(), 1);
    EXPECT_EQ(TrackedEvents("complete_video")[0]["reason"], "tap_x2");
    // The ad that was closed early counts as an impression too, though not as a completed video.
    EXPECT_EQ(TrackedEvents("ad_impression").size(), 2);
}

TEST_F(ServicesInGameTest, TheOfflinePageAndTheSpecialGiftPayOnlyForAWatchedAd) {
    // Shows the ad twice on one page: closed early, it must leave the page open and nothing
    // claimed; watched to the end, it closes the page and pays once. The ASSERT inside returns
    // from this lambda only, not from the test.
    const auto expectPayOnlyWhenWatched = [&](const std::string& page, const char* claimEvent) {
        SCOPED_TRACE(page);
        Game().UntilReachable("WatchAd");
        Game().Tap("WatchAd");
        Game().UntilReachable("AdSheet/Close");
        EXPECT_FALSE(Game().CanReach("WatchAd"));
        Game().Tap("AdSheet/Close");
        Game().Wait(5);
        EXPECT_TRUE(Game().IsOpen(page));
        EXPECT_THAT(TrackedEvents(claimEvent), IsEmpty());

        const double money = Player().CurrentMoney();
        Game().Tap("WatchAd");
        Game().Wait(5);
        EXPECT_FALSE(Game().IsOpen(page));
        ASSERT_EQ(TrackedEvents(claimEvent).size(), 1);
        // At least the claimed amount, because the player goes on earning while the ad runs.
        EXPECT_GE(Player().CurrentMoney() - money, TrackedEvents(claimEvent)[0]["cash_amount"].get<double>());
    };
    Start();
    Game().Away(3600);
    expectPayOnlyWhenWatched("OfflineView", "claim_offline_income");
    UIExtension::OpenUIForm(EnumUIForm::SpecialGiftView);
    expectPayOnlyWhenWatched("SpecialGiftView", "claim_special_gift");
}

TEST_F(ServicesInGameTest, TheLoadingDotsGoRoundAndStartOver) {
    Start();
    for (int showing = 0; showing < 2; ++showing) {
        GameComponentCenter::GameSdk->ShowLoading();
        // The dots change every half second, so a quarter second puts each look in the middle of a
        // step: 0.25, 0.75, 1.25, 1.75 and 2.25, by which time the round of two seconds has begun
        // again.
        Game().Wait(0.25);
        for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
            EXPECT_EQ(Game().TextOf("LoadingText"), text);
            Game().Wait(0.5);
        }
        // Hidden at 2.75 seconds, when one dot is showing, so the second pass proves that a new
        // showing starts without dots.
        GameComponentCenter::GameSdk->HideLoading();
    }
}

TEST_F(ServicesInGameTest, AdsThatFailAreRefusedAndComeBack) {
    Prepare();
    Ads().behaviour.hasFill = false;
    RunToMainView();
    AskForAd("no fill");
    EXPECT_THAT(Game().Dump(), HasSubstr("Loading ads. Please try later."));

    // Assigning a whole new behaviour also puts hasFill back to its default, and the wait gives an
    // ad time to load.
    Ads().behaviour = {.failsToDisplay = true};
    Game().Wait(0.2);
    AskForAd("no display");

    Ads().behaviour = {};
    // The ad that was ready is now too old: the request that meets it is refused, and the next one
    // gets a fresh ad.
    Ads().ExpireAds();
    AskForAd("stale");
    AskForAd("reloaded");
    Game().Wait(5);

    Game().Restart();
    Ads().behaviour.failsToStart = true;
    RunToMainView();
    AskForAd("no SDK");
    EXPECT_THAT(m_Answers, ElementsAre("no fill refused", "no display refused", "stale refused", "reloaded earned",
                                       "no SDK refused"));
}

TEST_F(ServicesInGameTest, TheBetterPayingAdIsShownAndCustomAttributionEventsFireOnce) {
    const auto rule = [](const char* name, double ecpm, int ads) {
        return Json{{"event_name", name}, {"ecpm", ecpm}, {"video_times_life", ads}};
    };
    // Listed out of order on purpose. At a revenue of 0.05 per ad, a thousand ads pay 50: "rich"
    // asks for 51 and never fires, "second" fires at exactly 50 after two ads, and "first" after
    // one. The rule without a name is passed over.
    Serve({{"game_config",
            {{"af_custom_cpe_model",
              {rule("rich", 51, 1), rule("second", 50, 2), rule("", 0, 0), rule("first", 0, 1)}}}}});
    Prepare();
    Ads().behaviour.interstitialRevenue = 0.05;
    RunToMainView();
    // The third ad meets both rules again, yet the saved names and the event count must stay at
    // two.
    for (int ad = 0; ad < 3; ++ad) {
        AskForAd("daily_chest");
        Game().Wait(4);
    }
    EXPECT_EQ(m_Answers.size(), 3);
    EXPECT_EQ(TrackedEvents("complete_video").at(0)["type"], "interstitial");
    EXPECT_EQ(Preferences::GetString("UserGameData.UserAfCustomEventName"), R"({"model":["first","second"]})");
    EXPECT_EQ(TrackedEvents("custom_cpe_event").size(), 2);
}

TEST_F(ServicesInGameTest, APurchaseSurvivesAnImmediateKill) {
    Start();
    const double bullion = Player().CurrentBullion();
    // A copy, because the component it comes from does not last through the restarts below.
    const ShopBullion pack =
        GameComponentCenter::IAP->ShopConfig()->shop_offer_config.categories.at(0).bullion_items.at(0);
    for (const std::string& sku : {std::string("goldgun"), pack.sku}) {
        // Cleared for each purchase, so that the second cannot pass on the grant of the first.
        GameComponentCenter::Setting->SetBool("Test.Granted", false);
        m_Answers.clear();
        Buy(sku);
        EXPECT_THAT(Game().TextOf("StoreSheet"), HasSubstr("No money is charged"));
        // The goods are named as the shop names them.
        EXPECT_EQ(Game().TextOf("StoreSheet/Product"),
                  sku == pack.sku ? fmt::format("{} gold", pack.count) : "Golden gun");
        Game().Tap("Confirm");
        // The game is killed as soon as the answer is in, so the goods must already be stored by
        // then.
        Game().WaitFor("the store's answer", [&] { return !m_Answers.empty(); });
        Game().KillAndRestart();
        RunToMainView();
        EXPECT_TRUE(GameComponentCenter::Setting->GetBool("Test.Granted", false)) << sku;
    }
    EXPECT_EQ(Player().CurrentBullion(), bullion + pack.count);
    EXPECT_THAT(*Files::Read(m_DataFolder.Path() + "/analytics.jsonl"),
                testing::AllOf(HasSubstr("af_purchase"), HasSubstr("fb_mobile_purchase")));
}

TEST_F(ServicesInGameTest, ACancelledOrImpossiblePurchaseAnswersOnceAndLeavesNoFormBehind) {
    Start();
    Buy("alpaca");
    Game().Tap("Cancel");
    Game().Wait(0.3);
    EXPECT_THAT(Game().Dump(), HasSubstr("Purchase failed."));
    EXPECT_TRUE(UIExtension::IsInMainView());

    Game().Restart();
    // Set after the restart and before its first frame, so that the store fails while the game
    // starts.
    dynamic_cast<LocalStore&>(*Sdks().Store).failsToStart = true;
    RunToMainView();
    // Nothing is tapped this time: the store never started, so the failure arrives within the wait
    // in Buy.
    Buy("alpaca");
    EXPECT_TRUE(UIExtension::IsInMainView());
    EXPECT_THAT(m_Answers, ElementsAre("Result : False; ErrorCode : UserCancelled; ErrorMessage : ",
                                       HasSubstr("Result : False; ErrorCode : NotInitialized")));
}

}  // namespace
}  // namespace kelvario
