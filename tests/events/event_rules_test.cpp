/*
 * Plays the timed event through the running game: a season is locked, warms up, goes on, ends, is
 * claimed and makes way for the next. Tests start the game at a chosen moment of a season and then
 * move the clock, cut off the service, or kill and restart the game. Seasons come either from the
 * service that the game starts with or from a ScriptedService, whose replies a test writes itself
 * through OpenScripted. Since saved state is what carries a season over a restart, many checks are
 * made again after one. After each launch or restart RunToMainView must run before the event is
 * asked for.
 */
#include "app/application.h"
#include "app/service_wiring.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/assets.h"
#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"
#include "events/show_sports_view_handler.h"
#include "game/boosters/ad_booster_component.h"
#include "game/game_component_center.h"
#include "services/analytics/behavior_tracker_util.h"
#include "services/service_settings.h"
#include "standins/service/local_service.h"
#include "support/game_test.h"
#include "support/scripted_service.h"
#include "util/time/count_down_timer.h"

#include <gmock/gmock.h>

namespace kelvario {
namespace {

using enum TypeOfActivityStates;
using testing::ElementsAre;
using testing::Pair;
using Service = ScriptedService;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kSeasonSeconds = 72 * kHour;
// The start of a season on map 10001.
constexpr std::int64_t kSeasonStart = 7000 * kSeasonSeconds;

// The rules of the event without its screens, which are replaced by blank ones: the tests make the calls that the
// entry icon and the pages would.
class EventRulesTest : public GameTest {
protected:
    // Only writes the files. They take effect when RunToMainView mounts the folder.
    EventRulesTest() {
        for (const char* form :
             {"Overlay/OfflineView", "Popup/EventEnterView", "Popup/EventRewardView", "Popup/EventClaimView"}) {
            m_BlankScreens.Write(fmt::format("Templates/UI/{}.template", form),
                                 R"(<Object name="Blank"><PlainForm/></Object>)");
        }
        // A map change waits for the studio.
        m_BlankScreens.Write("Templates/UI/MainView/MainView.template", R"(
            <Object name="Blank"><PlainForm/><MapSkinHandler _bgContent="Studio"/><Object name="Studio"/></Object>)");
        m_BlankScreens.Write("Templates/Activity/Event/EventEntry.template", R"(<Object name="EventEntry"/>)");
    }

    void StartOnMap(int mapId, std::int64_t secondsIntoSeason = kHour) {
        // The clock has to be set before Launch. The preferences are written after it but before
        // the main view is reached, so that the game finds them as the player's save.
        m_Options.now = kSeasonStart + secondsIntoSeason;
        Launch();
        Preferences::SetString("UserGameData.WatchedFirstVideo", "1");
        Preferences::SetString("UserGameData.CurrentMapId", std::to_string(mapId));
        RunToMainView();
    }

    void RunToMainView() {
        // Done here and not once in the constructor, because it has to be repeated each time the
        // game is started again.
        Assets::Mount(m_BlankScreens.Path());
        Game().Until("MainView");
        Game().Wait(1);
    }

    static ActivityController& Controller() { return ActivityController::Instance(); }

    // Throws when nothing is open, so a test fails with a clear message and not on a null pointer.
    // Tests that expect no event ask the controller itself.
    static std::shared_ptr<EventActivity> Event() {
        const auto event = Controller().OpenedEvent();
        return event ? event : throw std::runtime_error("No event is open.");
    }

    void FinishMapChange() {
        // Waits for the view to open first. Waiting just for it to be closed would succeed at
        // once, before the change had begun.
        Game().Until("MapChangedView");
        Game().WaitFor("the new map", [&] { return !Game().IsOpen("MapChangedView"); });
    }

    void EnterEventWorld() {
        Player().ChangeToEvent(Event()->EventId());
        FinishMapChange();
        Event()->Participate();
    }

    // Buys upgrades item by item until the total is reached, moving on when an item refuses
    // another. The number is a total and not an increase, so a test can raise it step by step but
    // never lower it.
    static void EarnStars(int stars) {
        for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
            while (Player().GetCurrentStarCount() < stars && Player().DoUpgradeById(item->Id, 0)) {
            }
        }
        ASSERT_EQ(Player().GetCurrentStarCount(), stars);
    }

    // Opens a season as the script describes it, for a player whose service has had none so far.
    void OpenScripted(ScriptedService& service, const Json& changes = Json::object()) {
        // The name carries the event map, the title and the length of the warm-up in hours, here
        // none. Times are in milliseconds. The end is one hour from now by the device's clock, so
        // the season is running as soon as it opens.
        Json season{{"activity_id", "a1"},
                    {"activity_name", "10001_Test_0"},
                    {"period", 1},
                    {"reward_config", "{}"},
                    {"start_timestamp", kSeasonStart * 1000},
                    {"cur_timestamp", WallClock::UnixMilliseconds()},
                    {"end_timestamp", (WallClock::UnixSeconds() + kHour) * 1000}};
        // Replaces or adds just the fields named in the changes and keeps the others.
        season.merge_patch(changes);
        service.replies["/group/"] = Service::Data({{"current_activity", season}});
        Controller().CheckActivity();
        // The check asks the service, and the answer needs a moment to arrive before Event() can
        // find the season.
        Game().Wait(0.5);
    }

    // Too late to join the embedded service's season, but logged in.
    void StartBetweenSeasons() { StartOnMap(5, kSeasonSeconds - kHour / 2); }

    TemporaryFolder m_BlankScreens;
};

TEST_F(EventRulesTest, AWholeSeasonFromLockedToACleanNextOne) {
    // Starts at the very first second of a season, when the warm-up of half an hour still lies
    // ahead. The hour away below goes past it.
    StartOnMap(2, 0);
    ASSERT_EQ(EventActivity::GetUnlockLevel(), 2);
    const auto event = Event();
    EXPECT_EQ(event->States(), Lock);
    EarnStars(1);
    event->TryToUnlockEvent();
    EXPECT_EQ(event->States(), WarmUp);
    Game().Away(kHour);
    Game().Wait(1);
    ASSERT_EQ(event->States(), Ongoing);

    EnterEventWorld();
    // The ranking stays closed until the milestones are reached, which the stars bought next see
    // to.
    EXPECT_FALSE(event->TryToUnlockRank());
    EarnStars(Player().GetTotalNeedStarCount());
    EXPECT_EQ(event->GetMilestoneProgress(), event->MilestoneReward().size());
    Player().ChangeMoney(true, 1e60);
    event->AddGotGoal(1e60);
    EXPECT_TRUE(event->TryToUnlockRank());
    Game().Wait(1);
    EXPECT_EQ(event->Rank(), 1);
    EXPECT_EQ(TrackedEvents("join_event_rank").size(), 1);

    Player().ChangeToNormal();
    FinishMapChange();
    // A whole season's length takes the clock past the end wherever in the season it stood.
    Game().Away(kSeasonSeconds);
    Game().Wait(1);
    ASSERT_EQ(event->States(), ReadyToClose);
    EXPECT_TRUE(event->SportActivityData().IsFetchEnd);
    const double bullion = Player().CurrentBullion();
    event->ClaimRewards();
    event->TryCloseActivity();
    // Kept to compare with after the restart: claiming again through the old season must not
    // change it.
    const double bullionAfterClaim = Player().CurrentBullion();
    EXPECT_GT(bullionAfterClaim, bullion);
    EXPECT_THAT(event->GetCurRewards(), testing::Contains(Pair(static_cast<int>(EnumRewardItem::First), 1)));

    // A page that still holds the old season can neither claim again nor close the new one.
    Game().Wait(1);
    event->ClaimRewards();
    event->TryCloseActivity();
    // The old season's save must not overwrite the record of the new one either, which the restart
    // below would bring to light.
    event->SaveData();
    Game().KillAndRestart();
    RunToMainView();
    EXPECT_EQ(Player().CurrentBullion(), bullionAfterClaim);
    EXPECT_EQ(Event()->EventId(), 10002);
    EXPECT_EQ(Event()->Period(), event->Period() + 1);
    EXPECT_EQ(Event()->SportActivityData().Score, 0);
    EXPECT_FALSE(Event()->IsParticipate());
    EXPECT_EQ(Preferences::GetString("UserGameData.UserCurrentMoney_Event"), "0");
    // The one star bought in the career at the start: the upgrades bought in the event world have
    // not been mixed into it.
    EXPECT_EQ(Player().GetCurrentStarCount(), 1);
}

TEST_F(EventRulesTest, ASeasonShowsAMapEarlyAndPassesByAPlayerWhoStaysLockedOut) {
    // Leaves an hour and 30 seconds of the season.
    StartOnMap(1, kSeasonSeconds - kHour - 30);
    for (const int stars : {11, 12}) {
        EarnStars(stars);
        Controller().CheckActivity();
        Game().Wait(1);
        // With 11 stars the event stays hidden and with 12 it appears, though the player, still
        // one map early, finds it locked.
        ASSERT_EQ(Controller().OpenedEvent() != nullptr, stars == 12);
    }
    const auto event = Event();
    EXPECT_EQ(event->States(), Lock);
    // Takes the season into its last hour, in which a player who is still locked out can no longer
    // get in.
    Game().Wait(30);
    EXPECT_EQ(event->States(), Deadline);
    // Hands over the end time directly, so the close can be checked without waiting for it.
    Controller().AfterSyncTime(event->EndTime());
    EXPECT_TRUE(event->IsClosed());
}

TEST_F(EventRulesTest, OpeningJoiningAndScoringSurviveAKillAndAQuit) {
    StartOnMap(5);
    const auto killAndRestart = [&] {
        Game().KillAndRestart();
        RunToMainView();
    };
    killAndRestart();
    EXPECT_FALSE(Event()->IsNewActivity);
    Event()->Participate();
    killAndRestart();
    EXPECT_TRUE(Event()->IsParticipate());
    Event()->AddGotGoal(40);
    // The 40 points are followed by a minute of play and a kill, the 2 points below at once by an
    // orderly quit. Points must therefore be saved both during play and on leaving: 40 + 2 = 42.
    Game().Wait(61);
    killAndRestart();
    Event()->AddGotGoal(2);
    Game().Restart();
    RunToMainView();
    EXPECT_EQ(Event()->SportActivityData().Score, 42);
}

TEST_F(EventRulesTest, TheScoreArrivesWhenTheServiceIsBackAndTheEndWaitsForIt) {
    StartOnMap(5);
    const std::string origin = ServiceSettings::Origin();
    // Nothing answers at this origin, so requests fail until the real one is put back.
    ServiceSettings::SetOrigin("http://127.0.0.1:1");
    Event()->AddGotGoal(1e60);
    Event()->UnlockRankInternal();
    Game().Wait(5);
    EXPECT_EQ(Event()->Rank(), 0);
    ServiceSettings::SetOrigin(origin);
    Game().Wait(2);
    // The test makes no further call after the service is back: the game itself has to try again
    // with the score it kept.
    EXPECT_EQ(Event()->Rank(), 1);

    ServiceSettings::SetOrigin("http://127.0.0.1:1");
    Game().Away(kSeasonSeconds);
    Game().Wait(10);
    // By the device the season is over, but the final ranking has not been fetched. The event
    // waits in this state and must not offer a claim yet.
    EXPECT_EQ(Event()->States(), LocalTimeEnd);
    ServiceSettings::SetOrigin(origin);
    Game().Wait(6);
    EXPECT_EQ(Event()->States(), ReadyToClose);
}

TEST_F(EventRulesTest, ADeviceClockThatRunsAheadDoesNotEndTheSeason) {
    StartBetweenSeasons();
    ScriptedService service;
    OpenScripted(service);
    // Set after the season is open, so that the time asked for on return is 100 seconds before the
    // end, while the device's clock is already an hour past it.
    service.replies["/game-api/time"] = Service::Data({{"server_timestamp", (Event()->EndTime() - 100) * 1000}});
    Game().Away(2 * kHour);
    Game().Wait(0.5);
    EXPECT_EQ(Event()->States(), Ongoing);
    EXPECT_EQ(Event()->RemainTime(), 100);
}

// The warm-up counts to the service's start and its length on the device's clock: set back, that clock shows no more
// than the length; forward, it takes the time off.
TEST_F(EventRulesTest, ADeviceClockSetBackShowsNoLongerAWarmUpThanItsLength) {
    StartOnMap(2, 0);
    EarnStars(1);
    Event()->TryToUnlockEvent();
    struct Case {
        std::int64_t clockMoves;
        bool restarts;
        std::int64_t shows;
    };
    // Each shift is tried during a pause and while the game is closed. Moving 600 s ahead leaves
    // 1800 - 600 = 1200, while moving back by any amount still shows the full 1800.
    const Case cases[] = {
        {-600, false, 1800}, {-40'000, false, 1800}, {600, false, 1200},
        {-600, true, 1800},  {-40'000, true, 1800},  {600, true, 1200},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "the clock moved " << test.clockMoves << " s "
                                        << (test.restarts ? "while closed" : "during a pause"));
        // Puts the clock back to the start of the season, so that one case's shift does not carry
        // over into the next.
        WallClock::Advance(static_cast<double>(kSeasonStart - WallClock::UnixSeconds()));
        if (test.restarts) {
            Game().Restart(static_cast<double>(test.clockMoves));
            RunToMainView();
        } else {
            Game().Away(static_cast<double>(test.clockMoves));
        }
        ASSERT_EQ(Event()->States(), WarmUp);
        EXPECT_NEAR(Event()->WarmUpTimer()->RemainTime, test.shows, 2);
    }
}

// A clock set back in the event world makes no absence for the career's boosters: they go on from what they showed
// when the career was left, less only the time since the way home began. A pause or a kill while the map is still
// changing, with the world's stamp not yet taken in, takes nothing more off.
TEST_F(EventRulesTest, AClockSetBackOnTheWayHomeIsTakenOffTheBoostersOnce) {
    struct Case {
        std::int64_t clockMoves;
        bool kills;
    };
    const Case cases[] = {{-600, false}, {-40'000, false}, {-600, true}, {-40'000, true}};
    const auto remaining = [] {
        return static_cast<double>(GameComponentCenter::AdBooster->RemainingSeconds(EnumAdBooster::DoubleIdleIncome));
    };
    StartOnMap(5);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "the clock set back " << -test.clockMoves << " s, then "
                                        << (test.kills ? "a kill" : "a pause"));
        // Each round needs a fresh booster, or it would add to what the round before left over.
        GameComponentCenter::AdBooster->ClearAds();
        Game().Wait(1);
        GameComponentCenter::AdBooster->UseDoubleIncome(EnumAdBooster::DoubleIdleIncome);
        Player().ChangeToEvent(Event()->EventId());
        // Read as soon as the career is left: this is the value the booster has to go on from.
        const double shown = remaining();
        FinishMapChange();
        Game().Wait(5);
        WallClock::Advance(static_cast<double>(test.clockMoves));
        // Taken after the clock was set back, so the difference below is the time really spent on
        // the way home. If 1000 s were shown and the way took 8 s, 992 must remain, whether the
        // clock lost 600 s or 40,000.
        const double wayHome = WallSeconds();
        Player().ChangeToNormal();
        Game().Until("MapChangedView");
        // Stops at the moment when the career's data is loaded but the map change is still open,
        // which is where the pause or the kill has to strike.
        Game().WaitFor("the career's tables", [] { return !Player().IsInEvent() && Player().IsLoadAllData(); });
        if (test.kills) {
            Game().KillAndRestart();
            RunToMainView();
        } else {
            Game().Away(1);
            FinishMapChange();
        }
        EXPECT_NEAR(remaining(), shown - (WallSeconds() - wayHome), 2);
    }
}

TEST_F(EventRulesTest, ABadSeasonOpensNothingAndBlocksNothing) {
    StartBetweenSeasons();
    ScriptedService service;
    // In turn: no warm-up length, a map that belongs to the career and not to an event, a map that
    // is no number, and a warm-up that is no number.
    for (const char* name : {"10001_Summer", "5_WouldWipeMapFive_0", "x_Summer_1", "10001_Summer_nan"}) {
        OpenScripted(service, {{"activity_name", name}});
        EXPECT_FALSE(Controller().OpenedEvent()) << name;
        EXPECT_THAT(Log::Errors(), ElementsAre("unexpected event activity name!")) << name;
        // The expectation above compares the whole list of errors, so each name has to start with
        // an empty one.
        Log::ClearErrors();
    }
    OpenScripted(service, {{"activity_name", "empty"}});
    // The season lasts an hour and its deadline is an hour as well, so there is no time left in
    // which to join.
    OpenScripted(service, {{"deadline", kHour * 1000}});
    EXPECT_FALSE(Controller().OpenedEvent());

    // All these scripts share one activity id, so a refused season must not be remembered as
    // finished. Parts after the third are ignored, and a warm-up of 0.5 hours is 1800 seconds.
    // Unreadable rewards cost the season its rewards but do not stop it.
    OpenScripted(service, {{"activity_name", "10001_Summer_0.5_more"}, {"reward_config", "{unreadable"}});
    EXPECT_THAT(Log::Errors(), testing::Contains("The season's rank rewards cannot be read."));
    Log::ClearErrors();
    EXPECT_EQ(Event()->EventName(), "Summer");
    EXPECT_EQ(Event()->WarmUpDuration(), 1800);
    EXPECT_TRUE(Event()->GetCurRewards().empty());
}

TEST_F(EventRulesTest, RankTiersStayRangesAndMilestonesAddUp) {
    StartBetweenSeasons();
    ScriptedService service;
    // The first tier is open-ended and listed first, yet it must give way to the narrower one. The
    // third runs from 5 to 4 and so holds no rank at all.
    OpenScripted(service, {{"reward_config", R"({
        "single_reward_config": [
            {"rank_upper": 0, "rank_floor": 2147483647, "reward_list": [{"itemid": 9, "count": 1}]},
            {"rank_upper": 2, "rank_floor": 3, "reward_list": [{"itemid": 7, "count": 2}]},
            {"rank_upper": 5, "rank_floor": 4, "reward_list": [{"itemid": 8, "count": 3}]}],
        "milestoneReward": [{"id": 9, "count": 5, "require": 3}, {"id": 9, "count": 6, "require": 5},
                            {"id": 1, "count": 1, "require": 7}]})"}});
    const auto event = Event();
    EXPECT_THAT(event->GetRewardInfo(0), ElementsAre());
    EXPECT_THAT(event->GetRewardInfo(3), ElementsAre(Pair(7, 2)));
    // Rank 4 matches no narrow tier and falls back to the open-ended one. Rank 0 above means no
    // rank and earns nothing, although that tier starts at 0.
    EXPECT_THAT(event->GetRewardInfo(4), ElementsAre(Pair(9, 1)));
    EXPECT_THAT(event->GetRewardInfo(2'000'000'000), ElementsAre(Pair(9, 1)));

    EnterEventWorld();
    // The requirements 3, 5 and 7 add up to 3, 8 and 15 stars. With 10 stars two milestones are
    // reached and 10 - 8 = 2 count towards the third. At exactly 15 the last one still shows its
    // full 7, and from 16 on the special value takes over.
    for (const auto& [stars, reached, towardsNext] :
         {std::tuple{0, 0, 0}, {3, 1, 0}, {10, 2, 2}, {15, 3, 7}, {16, 3, EventActivity::kBeyondAllMilestones}}) {
        EarnStars(stars);
        EXPECT_EQ(event->GetMilestoneProgress(), reached) << stars;
        EXPECT_EQ(event->GetRewardProgress(), towardsNext) << stars;
    }
    // Progress is asked for again at each step, but a milestone is reported just once.
    EXPECT_EQ(TrackedEvents("complete_event_progress").size(), 3);
    event->ChangeRank(2);
    // Milestone rewards come first and the rank's follow. Item 9 keeps two entries and is not
    // added up into one.
    EXPECT_THAT(event->GetCurRewards(), ElementsAre(Pair(9, 5), Pair(9, 6), Pair(1, 1), Pair(7, 2)));
}

TEST_F(EventRulesTest, AClosedSeasonFallsSilentAndNeverReopens) {
    StartBetweenSeasons();
    ScriptedService service;
    const Json end{{"end_timestamp", (kSeasonStart + 2 * kSeasonSeconds) * 1000}};
    OpenScripted(service, end);
    const auto closed = Event();
    // The script has no answer for scores, so both this upload and the next one fail and ask for
    // retries.
    closed->UnlockRankInternal();
    closed->UploadScore();
    Game().Wait(3.5);
    // Two direct calls and then about one retry a second: 3 in 3.5 seconds. Two separate chains of
    // retries would have sent 6.
    EXPECT_EQ(service.Sent("update_scores").size(), 2 + 3) << "retries do not multiply";

    service.replies["/leaderboard?"] = Service::Code(kActivityGoneCode);
    closed->TryToFetchPlayersInfo();
    closed->TryCloseActivity();
    // Offers the very season that was just closed, which must stay closed.
    OpenScripted(service, end);
    EXPECT_FALSE(Controller().OpenedEvent());

    // The activity id is unchanged, but a later end and another name make it a new season. Its 100
    // hours of warm-up count from the season's start, about 71.5 hours ago, so it is still warming
    // up.
    OpenScripted(service,
                 {{"end_timestamp", (kSeasonStart + 3 * kSeasonSeconds) * 1000}, {"activity_name", "10001_Next_100"}});
    // Forgets the earlier requests, so what is found below was sent after the close.
    service.requests.clear();
    closed->TryToFetchPlayersInfo();
    Game().Wait(5);
    EXPECT_THAT(service.Sent("/activity-api"), testing::IsEmpty());

    const auto warmingUp = Event();
    ASSERT_EQ(warmingUp->States(), WarmUp);
    // The leaderboard still answers that the activity is gone, so the fetch closes this season
    // too, in the middle of its warm-up.
    warmingUp->TryToFetchPlayersInfo();
    Game().Wait(0.5);
    ASSERT_TRUE(warmingUp->IsClosed());
    const std::int64_t warmUpLeft = warmingUp->WarmUpTimer()->RemainTime;
    Game().Wait(3);
    // Closing has to stop the countdown as well, so three seconds later it shows the same time.
    EXPECT_EQ(warmingUp->WarmUpTimer()->RemainTime, warmUpLeft);
}

TEST_F(EventRulesTest, AFinalLeaderboardWithoutThePlayerLetsTheClaimGoOn) {
    StartOnMap(5);
    Event()->Participate();
    // The season ends while the game is closed. The player had joined but never entered the
    // ranking, so the final board comes without them.
    Game().Restart(kSeasonSeconds);
    RunToMainView();
    EXPECT_EQ(Event()->States(), ReadyToClose);
    // Declared before the poller, whose callback writes to it, so that it outlives the poller.
    bool canShow = false;
    ShowSportsViewHandler poller;
    poller.Check(Event(), [&] { canShow = true; });
    Game().Wait(2);
    EXPECT_TRUE(canShow);
    EXPECT_EQ(Event()->Rank(), 0);
}

TEST_F(EventRulesTest, AForcedCloseLeavesTheEventWorldBeforeWipingIt) {
    StartOnMap(5);
    EnterEventWorld();
    EarnStars(2);
    Player().ChangeMoney(true, 1e9);

    // Changes a copy and loads it as a whole, as if a new configuration had come in.
    RemoteConfig config = *RemoteConfigCache::Instance().Config();
    config.game_config.activity_config.at(0).force_close = true;
    RemoteConfigCache::Instance().ReloadConfig(config);
    Controller().CheckActivity();
    // The close itself sends the player home, so the test waits for a map change it did not ask
    // for.
    FinishMapChange();
    Game().Away(1);
    EXPECT_FALSE(Player().IsInEvent());
    EXPECT_FALSE(Controller().OpenedEvent());
    EXPECT_EQ(Preferences::GetString("UserGameData.UserCurrentMoney_Event"), "0");
    EXPECT_EQ(Preferences::GetString("UserGameData.UserUpgradeInfo10001"), "");
    // The 1e9 was earned in the event world and must not turn up in the career's purse.
    EXPECT_LT(Player().CurrentMoney(), 1e9);
}

TEST_F(EventRulesTest, ACloseDuringTheWayInWaitsUntilThePlayerCanLeave) {
    StartOnMap(5);
    const auto event = Event();
    Player().ChangeToEvent(event->EventId());
    // The map change has only just begun. The close has to hold until the player has arrived and
    // can be sent back, and the wait below covers both ways.
    event->TryCloseActivity();
    Game().Wait(15);
    EXPECT_TRUE(event->IsClosed());
    EXPECT_FALSE(Player().IsInEvent());
    EXPECT_FALSE(Game().IsOpen("MapChangedView"));
    EXPECT_EQ(Player().CurrentMapId(), 5);
}

TEST_F(EventRulesTest, AnAnalyticsEventThatDiscoversAMilestoneLeavesBothEventsWhole) {
    StartOnMap(5);
    EnterEventWorld();
    // The stars come from the save, because buying them would report the milestone on the spot.
    Preferences::SetString("UserGameData.UserUpgradeInfo10001", "999,999,999,999");
    Player().InitUpgradeInfo(false);
    // Building this event asks for the current progress, which finds the milestone and reports it
    // while the click is still being put together.
    BehaviorTrackerUtil::TrackClickEventPage("ongoing", "go");

    const Json click = TrackedEvents("click_event_page").at(0);
    const Json milestone = TrackedEvents("complete_event_progress").at(0);
    // A field that slipped from one event into the other, or got lost, would change these counts.
    EXPECT_EQ(click.size(), 45 + 2);
    EXPECT_EQ(milestone.size(), 45 + 1);
    EXPECT_EQ(click.at("current_progress_event"), milestone.at("progress_id"));
    // The click took its number first although the milestone was reported from within it, and the
    // two numbers follow each other without a gap.
    EXPECT_EQ(click.at("event_id_life").get<int>() + 1, milestone.at("event_id_life"));
}

TEST_F(EventRulesTest, PlayersWhoShareAServiceMeetOnItsLeaderboard) {
    // Declared before the service, so that the folder is still there until the service has
    // stopped.
    TemporaryFolder serviceFolder;
    MountContent();
    const LocalService service(LocalServiceOptions(serviceFolder.Path()));
    m_Options.service = service.Origin();
    TemporaryFolder secondPlayersFolder;
    std::vector<std::string> names;
    // Each player has a folder and a seed of their own, so they are two separate saves with
    // different names. The second launch replaces the first game, but the service keeps running
    // and remembers the first score.
    for (const auto& [folder, score, seed] :
         {std::tuple{m_DataFolder.Path(), 1e15, 1}, {secondPlayersFolder.Path(), 1e14, 2}}) {
        m_Options.dataDir = folder;
        m_Options.seed = seed;
        StartOnMap(5);
        Event()->AddGotGoal(score);
        Event()->UnlockRankInternal();
        Game().Wait(2);
        names.push_back(Player().GetUserName());
    }
    ASSERT_NE(names[0], names[1]);
    // Returns a copy of the list, so nothing in it depends on how long the event object lives.
    const auto board = [] { return Event()->ActivityPlayerInfo().value().top_list; };
    // The second player's game is the one running now, and 1e14 is below the first player's 1e15.
    EXPECT_EQ(Event()->Rank(), 2);
    EXPECT_EQ(board().at(0).user_info.user_name, names[0]);
    EXPECT_EQ(board().at(0).score, 1e15);

    m_Options.dataDir = m_DataFolder.Path();
    m_Options.seed = 1;
    // Launches without StartOnMap, because this folder already holds the first player's save and
    // it should be taken as it is.
    Launch();
    RunToMainView();
    // The first player's board dates from before the second one joined, so it has to be fetched
    // again.
    Event()->TryToFetchPlayersInfo();
    Game().Wait(1);
    EXPECT_EQ(Event()->Rank(), 1);
    EXPECT_EQ(board().at(1).user_info.user_name, names[1]);
}

}  // namespace
}  // namespace kelvario
