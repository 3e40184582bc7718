/*
 * Brings up the whole game with the interruptions of a normal start switched off, then lets the
 * test write the season and the leaderboard. SetUp leaves a scripted service in m_Service,
 * OpenSeason opens a season through it and keeps the result in m_Event, and the page and world
 * helpers work on that event. OpenSeason therefore comes before OpenRewardView and
 * EnterEventWorld, and ServeLeaderboard before the page that is to show the board. Find and TextAt
 * then read what the open pages display.
 */
#include "events/views/event_view_test.h"

#include <fmt/core.h>

#include "data/constant.h"
#include "data/modules/data_upgrade_item.h"
#include "data/remote/remote_config_cache.h"
#include "data/remote/user_info_cache.h"
#include "engine/core/clocks.h"
#include "engine/platform/preferences.h"
#include "engine/text/text.h"
#include "events/activity_controller.h"

namespace kelvario {
namespace {

constexpr double kSecondsToLogIn = 2;

}  // namespace

void EventViewTest::SetUp() {
    // Set before Launch so that the game starts at this time, 1800 seconds short of a multiple of
    // the season length.
    m_Options.now = kBetweenSeasons;
    Launch();
    Preferences::SetString("UserGameData.WatchedFirstVideo", "1");
    Preferences::SetString("UserGameData.CurrentMapId", "5");
    ReplaceAsset("Templates/Activity/Event/EventEntry.template", R"(<Object name="EventEntry"/>)");
    for (const char* page : {"EventEnterView", "PigBankPurchaseView", "GoldenGunPurchaseView", "AlpacaPurchaseView"}) {
        ReplaceAsset(fmt::format("Templates/UI/Popup/{}.template", page),
                     R"(<Object name="Blank"><PlainForm/></Object>)");
    }
    Game().Until("MainView");
    SkipStories();
    Store().SetBool(Constant::UserGameData::UserGoldenGunPopup(), true);
    Player().SetIsAlpacaPopup(true);
    Game().Wait(kSecondsToLogIn);
    // A failed login ends SetUp here and googletest then skips the test body, so a test can count
    // on a non-empty id.
    ASSERT_FALSE(OwnUserId().empty());
    RemoteConfig config = *RemoteConfigCache::Instance().Config();
    config.game_config.pig_bank_model.reset();
    RemoteConfigCache::Instance().ReloadConfig(config);
    m_Service = std::make_unique<ScriptedService>();
    m_Service->replies["update_scores"] = ScriptedService::Data(Json::object());
}

std::shared_ptr<EventActivity> EventViewTest::OpenSeason(const Json& changes) {
    Json season{{"activity_id", "a1"},
                {"activity_name", "10001_Test_0"},
                {"period", 1},
                {"reward_config", R"({"single_reward_config": [
                    {"rank_upper": 1, "rank_floor": 1, "reward_list": [{"itemid": 13, "count": 1}, {"itemid": 9, "count": 300}]},
                    {"rank_upper": 2, "rank_floor": 10, "reward_list": [{"itemid": 9, "count": 80}]}],
                    "milestoneReward": [{"id": 9, "count": 10, "require": 1}, {"id": 7, "count": 1, "require": 2},
                                        {"id": 16, "count": 50, "require": 2}]})"},
                {"start_timestamp", (WallClock::UnixSeconds() - kHour) * 1000},
                {"cur_timestamp", WallClock::UnixMilliseconds()},
                {"end_timestamp", (WallClock::UnixSeconds() + 2 * kHour) * 1000}};
    // A merge patch replaces members by name and drops those given as null. The reward_config is a
    // single string, so a test that changes one reward has to supply the whole string.
    season.merge_patch(changes);
    // The reply must be in place before CheckActivity asks for the season; the half second lets
    // the answer arrive.
    m_Service->replies["/group/"] = ScriptedService::Data({{"current_activity", season}});
    ActivityController::Instance().CheckActivity();
    Game().Wait(0.5);
    m_Event = ActivityController::Instance().OpenedEvent();
    if (!m_Event) {
        // Throws because ASSERT_TRUE cannot be used in a function that returns a value.
        throw std::runtime_error("The season did not open.");
    }
    // The invitation would cover the pages under test.
    m_Event->Participate();
    return m_Event;
}

void EventViewTest::ServeLeaderboard(const Json& leaderboard) {
    m_Service->replies["/leaderboard?"] = ScriptedService::Data(leaderboard);
}

Json EventViewTest::Entry(const std::string& userId, const std::string& name, double score, int rank,
                          const std::string& picture) {
    return {{"user_id", userId},
            {"rank", rank},
            {"score", score},
            {"user_info", {{"user_name", name}, {"picture_url", picture}, {"user_level", 0}}}};
}

std::string EventViewTest::OwnUserId() {
    const auto& user = UserInfoCache::Instance().User();
    return user ? user->user_id : "";
}

GameForm& EventViewTest::OpenRewardView(bool isLeaderboard) {
    UIExtension::OpenUIForm(EnumUIForm::EventRewardView, EventRewardViewModel{m_Event, isLeaderboard});
    Game().WaitFor("the reward view", [] { return UIExtension::HasUIForm(EnumUIForm::EventRewardView); });
    // The page asks for a fresh leaderboard and looks again a second later.
    Game().Wait(1.5);
    return *UIExtension::GetUIForm(EnumUIForm::EventRewardView);
}

void EventViewTest::EnterEventWorld() {
    ChangeWorld(m_Event->EventId());
}

void EventViewTest::LeaveEventWorld() {
    ChangeWorldBack();
}

void EventViewTest::EarnStars(int stars) {
    // Upgrades one item until the target is reached or an upgrade is refused, then goes on to the
    // next. The assertion below catches a map that runs out of upgrades and a player who already
    // had more stars.
    for (const auto& item : DataOf<DataUpgradeItem>().CurrentMapUpgradeItem()) {
        while (Player().GetCurrentStarCount() < stars && Player().DoUpgradeById(item->Id, 0)) {
        }
    }
    ASSERT_EQ(Player().GetCurrentStarCount(), stars);
}

SceneObject& EventViewTest::Find(std::string_view pathEnding) {
    // The claim page is searched first, so its object wins if both pages are open and both have a
    // match.
    for (const EnumUIForm form : {EnumUIForm::EventClaimView, EnumUIForm::EventRewardView}) {
        if (GameForm* open = UIExtension::GetUIForm(form)) {
            if (SceneObject* found = open->Object().Find(pathEnding)) {
                return *found;
            }
        }
    }
    throw std::runtime_error(fmt::format("No page has {}.", pathEnding));
}

std::string EventViewTest::TextAt(std::string_view pathEnding) {
    // An object without a Text gives an empty string, whereas a missing object throws in Find.
    const Text* text = Find(pathEnding).GetComponent<Text>();
    return text ? text->GetText() : "";
}

}  // namespace kelvario
