/*
 * Plays the event from the player's side: the icon, the invitation, the way into the event world
 * and back, the top bar, and the ways a season can end. A test begins with StartOnMap, which picks
 * the moment within the season and silences unrelated offers, and usually goes on with
 * GoIntoTheEventWorld or CloseInvitation. Scripts given to Play do the tapping and waiting, while
 * direct calls to the player, the event and the configuration create situations that would take
 * too long to play. Tests that need particular answers from the service create a ScriptedService
 * of their own after the start.
 */
#include "data/constant.h"
#include "data/modules/data_upgrade_item.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/remote_config_cache.h"
#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "events/activity_controller.h"
#include "events/event_activity.h"
#include "framework/animation/animation_events.h"
#include "game/effects/animation_extension.h"
#include "game/effects/flight_animations.h"
#include "game/tasks/reward_task_component.h"
#include "play/scene_query.h"
#include "support/rules_test.h"
#include "support/scripted_service.h"
#include "util/time/count_down_timer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvario {
namespace {

using enum TypeOfActivityStates;
using testing::HasSubstr;
using testing::Not;

constexpr std::int64_t kHour = 3600;
// 72 * 3600 = 259200 seconds. Seasons start at multiples of this length, so an offset from
// kSeasonStart tells how far into a season a test begins.
constexpr std::int64_t kSeasonSeconds = 72 * kHour;
// The start of a season of the embedded service, on map 10001.
constexpr std::int64_t kSeasonStart = 7000 * kSeasonSeconds;
constexpr char kIcon[] = "RightContainer/EventEntry";
constexpr char kTopBar[] = "TopContent/EventTopBar";

// The event's icon, pages and top bar, played on the whole game and the embedded service's seasons.
class EventViewsTest : public RulesTest {
protected:
    // The default offset of one hour lies past the warm-up, so the event is already on. An offset
    // of 0 starts within the warm-up, and one close to kSeasonSeconds starts near the end.
    void StartOnMap(int mapId, std::int64_t secondsIntoSeason = kHour) {
        m_Options.now = kSeasonStart + secondsIntoSeason;
        Launch();
        // The saved values are written after Launch but before the wait for the main view, so that
        // they are there when the game gets to its map.
        Preferences::SetString("UserGameData.WatchedFirstVideo", "1");
        Preferences::SetString("UserGameData.CurrentMapId", std::to_string(mapId));
        // Every story of both worlds has been seen.
        Preferences::SetString(Constant::UserGameData::UserStoryPlayed,
                               R"({"model":[0,101,102,201,202,301,302,401,402,501,502,601,602,701,702,801,802,)"
                               R"(901,902,1001,1002,1101,1102,1201,1202,1301,1302,1000101,1000102,1000201,1000202]})");
        Game().Until("MainView");
        // Their own screens are tested elsewhere.
        UsePlainForms({EnumUIForm::EventRewardView, EnumUIForm::EventClaimView});
        // Config gives the shared configuration, so the change is made on a copy, which takes
        // effect with ReloadConfig.
        RemoteConfig config = *RemoteConfigCache::Instance().Config();
        config.game_config.pig_bank_model.reset();
        RemoteConfigCache::Instance().ReloadConfig(config);
        Store().SetBool(Constant::UserGameData::UserGoldenGunPopup(), true);
        Player().SetIsAlpacaPopup(true);
        Game().Wait(2);
    }

    // An event that is on invites a player who has not joined yet.
    void CloseInvitation() { Play("until EventEnterView 3\nwait 0.5\ntap EventEnterView/Close\nwait 0.5"); }

    static std::shared_ptr<EventActivity> Event() {
        const auto event = ActivityController::Instance().OpenedEvent();
        // Throwing instead of returning null lets callers dereference the result at once and still
        // fail with a clear message.
        return event ? event : throw std::runtime_error("No event is open.");
    }

    static bool IsShown(std::string_view target) { return !SceneQuery::Match(target).empty(); }

    static void EarnStars(int stars) {
        // Stays with one item until an upgrade is refused, then tries the next. The check at the
        // end fails if the map cannot supply enough stars.
        for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
            while (Player().GetCurrentStarCount() < stars && Player().DoUpgradeById(item->Id, 0)) {
            }
        }
        ASSERT_EQ(Player().GetCurrentStarCount(), stars);
    }

    void FinishMapChange() {
        // The opening is awaited first. Waiting for the closed state alone would succeed at once
        // if the change had not begun yet.
        Game().Until("MapChangedView");
        Game().WaitFor("the new map", [&] { return !Game().IsOpen("MapChangedView"); });
        Game().Wait(1);
    }

    // Through the invitation that pops up, or else through the icon, as a player does.
    void GoIntoTheEventWorld() {
        // The tap on the icon is only tried, because the invitation may already be open. The label
        // must read "go" before the tap on the button, since during the warm-up the same button
        // does not let the player in.
        Play("wait 1\ntry-tap EventEntry\nuntil EventEnterView 3\nwait 0.5\nexpect-text Bottom/Label go\ntap Bottom");
        FinishMapChange();
        ASSERT_TRUE(Player().IsInEvent());
        // The event world has offers of its own.
        Store().SetBool(Constant::UserGameData::UserGoldenGunPopup(), true);
        Player().SetIsAlpacaPopup(true);
    }
};

TEST_F(EventViewsTest, TheIconLeadsFromTheLockThroughTheWarmUpIntoTheEventWorld) {
    // Map 2 at second 0 gives both conditions at once: no star has been earned, so the event is
    // locked, and the season has not finished warming up.
    StartOnMap(2, 0);
    ASSERT_EQ(Event()->States(), Lock);
    Play("expect-text EventEntry/Caption Locked\ntap EventEntry\nuntil EventLockView 2\nwait 0.5");
    EXPECT_EQ(Game().TextOf("EventLockView/Tip"), "Collect 1       in Story 2 to unlock \nthe event.");
    Play("tap EventLockView/Close\nwait 0.5\nexpect-closed EventLockView");

    // The first star unlocks it, and the season is still warming up.
    EarnStars(1);
    Play("wait 0.5\nexpect-text EventEntry/Caption Coming Soon\ntap EventEntry\nuntil EventEnterView 2\nwait 1.5");
    // A few seconds have passed since the season's start, so a warm-up of half an hour has 29 full
    // minutes left.
    Play("expect-text Bottom/Label coming soon\nexpect-text EventEnterView/Tip Event starts in 29m");
    const auto warmUp = Event()->WarmUpTimer();
    ASSERT_TRUE(warmUp);
    // Nobody gets in before the start. A closed page no longer follows the warm-up, however often it was opened.
    Play("tap Bottom\nwait 0.5\nexpect-open EventEnterView\ntap EventEnterView/Close\nwait 0.5");
    Play("tap EventEntry\nuntil EventEnterView 2\nwait 0.5");
    // The handle is taken while the page is open, so that the same text can be read again after
    // the page has closed.
    const Handle<Text> tip(SceneQuery::Match("EventEnterView/Tip").at(0)->GetComponent<Text>());
    Play("tap EventEnterView/Close\nwait 0.5");
    const std::string tipOnClose = tip->GetText();
    // Ninety seconds is more than one minute, so a tip that still followed the countdown would
    // show a smaller number by now.
    Game().Wait(90);
    EXPECT_EQ(tip->GetText(), tipOnClose);

    // The start invites the player.
    Game().Away(kHour);
    Play("until OfflineView 3\ntap OfflineView/Close\nuntil EventEnterView 5\nwait 0.5\nexpect-text Bottom/Label go");
    Play("tap EventEnterView/Close\nwait 0.5");
    EXPECT_EQ(Event()->States(), Ongoing);
    GoIntoTheEventWorld();
    EXPECT_TRUE(Event()->IsParticipate());
    EXPECT_FALSE(IsShown(kIcon));
    EXPECT_TRUE(IsShown(kTopBar));
    Play("tap EventReturn\nuntil EventExitView 2\nwait 0.5\ntap Leave");
    FinishMapChange();
    EXPECT_TRUE(IsShown(kIcon));
    EXPECT_FALSE(IsShown(kTopBar));
    std::vector<std::string> shownStates;
    for (const Json& event : TrackedEvents("show_event_icon")) {
        shownStates.push_back(event.at("type"));
    }
    // The order and any repeated or further reports do not matter; each of the three states must
    // have been reported at least once.
    EXPECT_THAT(shownStates, testing::IsSupersetOf({"locked", "prepare", "ongoing"}));
}

TEST_F(EventViewsTest, TheHiddenIconCountsTheMoneyOfTheEventWorldAndNothingElse) {
    StartOnMap(5);
    GoIntoTheEventWorld();
    ASSERT_FALSE(IsShown(kIcon));
    // With the game paused, the score should move only through the test's own calls to
    // ChangeMoney, which makes exact comparisons possible.
    Player().IsPause = true;
    const double before = Event()->SportActivityData().Score;
    Player().ChangeMoney(true, 40);
    Player().ChangeMoney(false, 30);
    // Money gained counts and money spent is not taken off: after +40 and -30 the score is 40
    // higher, not 10.
    EXPECT_EQ(Event()->SportActivityData().Score, before + 40);

    // A windfall sends the score as it was before it; a gain of twice the income does not.
    Event()->UnlockRankInternal();
    // Unlocking the rank uploads a score of its own. This second lets it go out before the
    // scripted service starts to record, so that the empty list expected below is not spoiled by
    // it.
    Game().Wait(1);
    ScriptedService service;
    service.replies["update_scores"] = ScriptedService::Data(Json::object());
    const double income = Player().CurrentIdleMoneyCache();
    // With an income of 0 both gains would be 0, and the comparison between two and three times
    // the income would mean nothing.
    ASSERT_GT(income, 0);
    Player().ChangeMoney(true, 2 * income);
    Game().Wait(1);
    EXPECT_THAT(service.Sent("update_scores"), testing::IsEmpty());
    // Read after the smaller gain, so it includes it. From a score S, the upload carries S + 2 *
    // income and the score then stands at S + 5 * income.
    const double beforeWindfall = Event()->SportActivityData().Score;
    Player().ChangeMoney(true, 3 * income);
    Game().Wait(1);
    ASSERT_EQ(service.Sent("update_scores").size(), 1);
    const Json sent = ScriptedService::PayloadOf(service.Sent("update_scores").front());
    EXPECT_EQ(sent.at("scores").at(0).at("score").get<double>(), beforeWindfall);
    EXPECT_EQ(Event()->SportActivityData().Score, beforeWindfall + 3 * income);

    // Back home nothing counts.
    Play("tap EventReturn\nuntil EventExitView 2\nwait 0.5\ntap Leave");
    FinishMapChange();
    // The score is read only once the player is home, so that anything earned on the way out is
    // already in it.
    const double atHome = Event()->SportActivityData().Score;
    Player().ChangeMoney(true, 1000);
    EXPECT_EQ(Event()->SportActivityData().Score, atHome);
}

TEST_F(EventViewsTest, AnEventWhoseTasksAreAllDoneSaysSoUnderItsChest) {
    StartOnMap(5);
    // Every tutorial task of the event world has been handed out.
    Preferences::SetString("UserGameData.UserTaskTutorialId_Event", "1000000");
    GoIntoTheEventWorld();
    // With no tutorial tasks left to hand out, closing the current ones should leave the page with
    // nothing but its finished state to show.
    GameComponentCenter::Task->CloseTask();
    Play("tap Tasks\nuntil TaskViewBox 2\nwait 1\nexpect-text ChestBar/Label Complete");
    EXPECT_EQ(Game().TextOf("ChestBar/Hint"), "Every task is done!");
}

TEST_F(EventViewsTest, TheTopBarShowsStarsInTurnAndMakesWayForAStory) {
    StartOnMap(5);
    GoIntoTheEventWorld();
    Play("expect-text Track/Count 0/9\nexpect-text SafeBox/Count x0\nexpect-text NextReward/Bar/Label 0/1");
    // Nine milestones still leave the last segment clear of the reward box, whose pivot is its right edge.
    const SceneObject& lastSegment = *SceneQuery::Match("Segments/Segment9").at(0);
    const SceneObject& rewardBox = *SceneQuery::Match("EventTopBar/Content/SafeBox").at(0);
    // Compares the segment's right edge with the box's left edge in the box's own coordinates,
    // where the box reaches from -Width to 0. If the box were 100 wide, a segment 20 wide centred
    // at -110 would end at -100 and just fit.
    EXPECT_LE(rewardBox.WorldToLocal(lastSegment.WorldPosition()).x + lastSegment.Width() / 2, -rewardBox.Width());
    // Three stars in one go: the first and the third each pay a milestone of 1 and 2 stars.
    EarnStars(3);
    const int starsLanded = AnimationExtension::GetAnimationEventId<GetStarAnimation>();
    // The landings of the stars are announced by hand with no frame between them, so the bar has
    // to line them up itself. Showing them in turn takes time, which is why the safe box still
    // reads x0 after 0.2 seconds.
    for (const EventAnimModel model : {EventAnimModel{1, 0}, EventAnimModel{1, 1}, EventAnimModel{2, 0}}) {
        GameComponentCenter::Event->FireNow(nullptr, SingleAnimationCompletedEvent::Create(starsLanded, model));
    }
    Game().Wait(0.2);
    EXPECT_EQ(Game().TextOf("SafeBox/Count"), "x0");
    Game().Wait(4);
    // Star 1 completes the first milestone, and stars 2 and 3 complete the second, which needs
    // two. That makes 2 of 9, with no star left over towards the third.
    Play("expect-text Track/Count 2/9\nexpect-text SafeBox/Count x2\nexpect-text NextReward/Bar/Label 0/2");

    SceneObject& content = *SceneQuery::Match("EventTopBar/Content").at(0);
    const float restingY = content.LocalPosition().y;
    // False sends the bar 700 units up for the story and true brings it back. The resting height
    // is read beforehand, so the test does not depend on the layout's own numbers.
    Raise<StoryStateChangedEventArgs>(false);
    Game().Wait(1);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, restingY + 700);
    Raise<StoryStateChangedEventArgs>(true);
    Game().Wait(1);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, restingY);
}

TEST_F(EventViewsTest, TheMilestoneCountAndTheBoostersBubblesShowWholeOnTheTopBar) {
    StartOnMap(5);
    GoIntoTheEventWorld();
    Play("expect-text EventTopBar/Content/Track/Count 0/9");
    // The boosters' column calls out, leftwards over the bar, once in a while.
    const auto isCalling = [] {
        const auto boxes = SceneQuery::Match("IncomeBoosters/Bubble/Box");
        // A bubble counts once its box has grown to full size; one that is still growing or
        // shrinking is below 1.
        return std::ranges::any_of(boxes, [](const SceneObject* box) { return box->LocalScale().x >= 1; });
    };
    for (const char* turn : {"the first bubble", "the second bubble"}) {
        Game().WaitFor(turn, isCalling, 60);
        const std::string said = Game().TextOf("IncomeBoosters/Bubble/Box/Text");
        ASSERT_FALSE(said.empty()) << turn;
        Play("expect-text IncomeBoosters " + said);
        // Without this wait the second turn would find the first bubble still open and pass
        // without a new one.
        Game().WaitFor(
            "the bubble to go", [&] { return !isCalling(); }, 10);
    }
}

// How far apart two colours are for the eye, from 1 (alike) to 21 (black on white).
double Contrast(Color first, Color second) {
    // Weighs the channels by how bright they look, after turning each from its stored value into
    // linear light. Channels are expected between 0 and 1. The weights add up to 1, so white gives
    // 1 and black 0.
    const auto luminance = [](Color color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    // The braces matter: the overload for a list returns copies, while the one for two arguments
    // would return references to temporaries that are gone after this line.
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    // Black on white gives 1.05 / 0.05 = 21. The added 0.05 also keeps the division valid when the
    // darker colour is black.
    return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(EventViewsTest, TheRankOfAPlayerWithoutOneReadsAsADashThatStandsOutFromItsPill) {
    StartOnMap(5);
    Play("until EventEnterView 3\nwait 0.5\nexpect-text EventEnterView/Rank/Label -");
    // A dash is all outline, so the outline must stand out from the pill as large text does: by 3 to 1 at least.
    const auto& label = *SceneQuery::Match("EventEnterView/Rank/Label").at(0)->GetComponent<Text>();
    const Color pill = SceneQuery::Match("EventEnterView/Rank").at(0)->GetComponent<Image>()->GetColor();
    ASSERT_TRUE(label.GetMaterial());
    const std::optional<Color> outline = label.GetMaterial()->GetColor("_OutlineColor");
    // A material that has no outline colour is judged by the colour of the text itself.
    EXPECT_GE(Contrast(outline.value_or(label.GetColor()), pill), 3);
}

TEST_F(EventViewsTest, AnEventThatEndsUnplayedTakesItsIconAlongWithoutAPage) {
    // Two hours of the season remain, so three hours away end it and lead one hour into the next.
    // That is why another event may be open at the end of the test.
    StartOnMap(5, kSeasonSeconds - 2 * kHour);
    ASSERT_TRUE(IsShown(kIcon));
    Play("try-tap EventEnterView/Close\nwait 0.5");
    // Keeps the ended event alive after the controller has let go of it, so that its state can
    // still be checked.
    const auto event = Event();
    Game().Away(3 * kHour);
    Game().Wait(3);
    EXPECT_TRUE(event->IsClosed());
    EXPECT_FALSE(Game().IsOpen("EventEnterView"));
    EXPECT_FALSE(Game().IsOpen("EventEndView"));
    // The next season's icon, if any, is a new one.
    const auto next = ActivityController::Instance().OpenedEvent();
    EXPECT_EQ(IsShown(kIcon), next != nullptr);
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(EventViewsTest, AFinalBoardThatLeavesThePlayerOutShowsNoRankAndLetsTheClaimGoOn) {
    StartOnMap(5);
    CloseInvitation();
    Event()->Participate();
    ScriptedService service;
    service.replies["update_scores"] = ScriptedService::Data(Json::object());
    // Three things leave the player out: the list is empty, the rank is 0, and the board carries
    // another user's id.
    service.replies["/leaderboard?"] =
        ScriptedService::Data({{"top_list", Json::array()}, {"rank", 0}, {"user_id", "someone"}});
    Event()->UnlockRankInternal();
    Game().Wait(1);
    ASSERT_TRUE(Event()->Model().hasUploadScore);

    // The service's clock must also be past the end, here by ten seconds and in milliseconds. The
    // reply is set before the time away, because the game may ask for it on its return.
    service.replies["/game-api/time"] = ScriptedService::Data({{"server_timestamp", (Event()->EndTime() + 10) * 1000}});
    Game().Away(kSeasonSeconds);
    Play("until OfflineView 3\ntap OfflineView/Close\nuntil EventEnterView 5\nwait 2");
    ASSERT_EQ(Event()->States(), ReadyToClose);
    Play("expect-text EventEnterView/Rank/Label -\nexpect-text Bottom/Label close");
    EXPECT_TRUE(SceneQuery::Match("EventEnterView/Bottom").at(0)->GetComponent<Button>()->IsInteractable());
}

TEST_F(EventViewsTest, AnInvitationToASeasonCalledOffMeanwhileLeadsNowhere) {
    StartOnMap(5);
    Play("until EventEnterView 3\nwait 0.5\nexpect-text Bottom/Label go");
    RemoteConfig config = *RemoteConfigCache::Instance().Config();
    // The season is called off while its invitation is still open, so the button acts on an event
    // that the controller no longer has.
    config.game_config.activity_config.at(0).force_close = true;
    RemoteConfigCache::Instance().ReloadConfig(config);
    ActivityController::Instance().CheckActivity();
    ASSERT_FALSE(ActivityController::Instance().OpenedEvent());

    Play("tap Bottom\nwait 2");
    EXPECT_FALSE(Player().IsInEvent());
    EXPECT_FALSE(Game().IsOpen("MapChangedView"));
    EXPECT_FALSE(Game().IsOpen("EventEnterView"));
    EXPECT_EQ(Player().CurrentMapId(), 5);
}

TEST_F(EventViewsTest, ClosingInTheEventWorldGoesHomeFirstAndThenWipesIt) {
    StartOnMap(5);
    // The amount before the trip is the lower bound for the check at the end. The 1e9 added in the
    // event world is far above it, so money that leaked from one world into the other would show
    // up.
    const double homeMoney = Player().CurrentMoney();
    GoIntoTheEventWorld();
    Player().ChangeMoney(true, 1e9);
    // Read before the closing, which wipes the list. The check that follows makes sure there are
    // tasks to look for; with an empty list the search at the end would prove nothing.
    const std::string eventTasks = Preferences::GetString("UserGameData.UserCurrentTaskUniqueIds_Event");
    ASSERT_THAT(eventTasks, HasSubstr("UserGameData.UserTaskInfo"));
    RemoteConfig config = *RemoteConfigCache::Instance().Config();
    config.game_config.activity_config.at(0).force_close = true;
    RemoteConfigCache::Instance().ReloadConfig(config);
    ActivityController::Instance().CheckActivity();
    FinishMapChange();
    EXPECT_FALSE(Player().IsInEvent());
    EXPECT_FALSE(ActivityController::Instance().OpenedEvent());
    EXPECT_FALSE(IsShown(kIcon));
    EXPECT_FALSE(IsShown(kTopBar));
    EXPECT_EQ(Preferences::GetString("UserGameData.UserCurrentMoney_Event"), "0");
    EXPECT_GE(Player().CurrentMoney(), homeMoney);
    EXPECT_LT(Player().CurrentMoney(), 1e9);
    // The season's tasks leave nothing in the save: "UserTaskInfo7Progress" and such, or the id's own key.
    for (const std::string& task : Strings::Split(eventTasks, ',')) {
        for (const auto& [key, value] : Preferences::All()) {
            // The character after the id separates "UserTaskInfo7Progress" from "UserTaskInfo71",
            // which belongs to another task. If the key is the id itself, the index reads the
            // terminating null, which is no digit. The cast is needed because isdigit is undefined
            // for negative values.
            const bool isOfTask = key.starts_with(task) && !std::isdigit(static_cast<unsigned char>(key[task.size()]));
            EXPECT_FALSE(isOfTask || key.ends_with(task)) << key;
        }
    }
}

TEST_F(EventViewsTest, ASeasonWhoseSavedRecordIsDamagedIsAskedForAgain) {
    StartOnMap(5);
    CloseInvitation();
    const int eventId = Event()->EventId();
    Preferences::SetString(Constant::UserGameData::UserEventActivityData, "-1");
    // Saved explicitly so that the damaged value is what the game finds after it has been killed
    // and started again.
    Preferences::Save();
    Game().KillAndRestart();
    Game().Until("MainView");
    Game().Wait(3);
    EXPECT_EQ(Event()->EventId(), eventId);
    const std::string errors = TakeErrors();
    EXPECT_THAT(errors, HasSubstr("UserEventActivityData"));
    // The damage is reported under its own key and must not lead to further errors about missing
    // pictures.
    EXPECT_THAT(errors, Not(HasSubstr("sprite")));
}

TEST_F(EventViewsTest, TheEventsNameIsShownAsItIsWritten) {
    // Too late for the embedded service's season.
    StartOnMap(5, kSeasonSeconds - kHour / 2);
    ASSERT_FALSE(ActivityController::Instance().OpenedEvent());
    ScriptedService service;
    // The tags include a bold one that is never closed, and all of them must appear as plain
    // characters. The name has no underscore, because underscores separate it from the map id and
    // the last number in activity_name.
    const std::string name = "<color=#ff0000>Boo</color> <b>Night";
    service.replies["/group/"] =
        ScriptedService::Data({{"current_activity",
                                {{"activity_id", "a1"},
                                 {"activity_name", "10001_" + name + "_0"},
                                 {"period", 1},
                                 {"reward_config", "{}"},
                                 {"start_timestamp", (WallClock::UnixSeconds() - kHour) * 1000},
                                 {"cur_timestamp", WallClock::UnixMilliseconds()},
                                 {"end_timestamp", (WallClock::UnixSeconds() + kHour) * 1000}}}});
    ActivityController::Instance().CheckActivity();
    Play("until EventEnterView 3\nwait 0.5");
    EXPECT_EQ(Game().TextOf("EventEnterView/Ribbon/Title"), name);
    // The page is opened a second time through the icon, so both ways to it are checked for the
    // title.
    Play("tap EventEnterView/Close\nwait 0.5\ntap EventEntry\nuntil EventEnterView 2\nwait 0.5");
    EXPECT_EQ(Game().TextOf("EventEnterView/Ribbon/Title"), name);
}

}  // namespace
}  // namespace kelvario
