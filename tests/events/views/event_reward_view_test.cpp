/*
 * Tests the event's reward page, with its leaderboard and milestone tabs, against a scripted
 * service. A test sets the replies, unlocks the ranking so that a board is fetched, opens the page
 * on one of the tabs, and reads texts and active flags from the scene. Season state, server time
 * and connection are changed between openings to show when the stored board is good enough and
 * when the page must wait. The order matters: a reply has to be in place before the step that
 * fetches it.
 */
#include "events/views/reward/event_reward_view.h"

#include <gmock/gmock.h>

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/platform/json_model.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "events/activity_controller.h"
#include "events/views/event_view_test.h"
#include "events/views/reward/event_rank_item.h"
#include "ui/widgets/slider_button.h"
#include "ui/widgets/virtual_list/ui_list.h"

namespace kelvario {
namespace {

class EventRewardViewTest : public EventViewTest {
protected:
    // A board of `size` rivals with the player at `ownRank` (none for 0).
    Json Board(int size, int ownRank, const Json& nearby = Json::array()) const {
        // The score is 1e6 - rank, so it falls as the rank number grows: 999999 for the first. The
        // player's own entry says "Old name", which lets a test see that the page takes the name
        // from the player's data instead. With ownRank above size, as in Board(3, 151), the top
        // list has no own entry but the board still reports the rank.
        Json top = Json::array();
        for (int rank = 1; rank <= size; ++rank) {
            top.push_back(rank == ownRank
                              ? Entry(OwnUserId(), "Old name", 1e6 - rank, rank)
                              : Entry(fmt::format("r_{}", rank), fmt::format("Rival {}", rank), 1e6 - rank, rank));
        }
        return {{"top_list", top}, {"nearby_list", nearby}, {"user_id", OwnUserId()}, {"rank", ownRank}};
    }

    // Unlocking sets off the fetch, so the board must be served first; the half second lets the
    // reply arrive.
    void JoinBoard(const Json& board) {
        ServeLeaderboard(board);
        m_Event->UnlockRankInternal();
        Game().Wait(0.5);
    }

    // Looked up on every call, because closing and reopening the page makes a new list. Row
    // indexes start at 0, so Row(1) shows rank 2.
    static UIList& List() { return *Find("LeaderboardTab").GetComponentInChildren<UIList>(); }
    static SceneObject& Row(int index) {
        // The list has objects only for rows near the view and gives null for the others, so
        // scroll to a row before asking for it.
        SceneObject* row = List().GetItem(index);
        return row ? *row : throw std::runtime_error(fmt::format("Row {} is not in view.", index));
    }
    static std::string TextOf(SceneObject& row, std::string_view child) {
        return row.Find(child)->GetComponent<Text>()->GetText();
    }
    static bool IsShown(SceneObject& row, std::string_view child) { return row.Find(child)->IsActiveSelf(); }
};

TEST_F(EventRewardViewTest, TheBoardKeepsOnlyTheRowsInViewAndPinsThePlayersOwnRow) {
    OpenSeason();
    JoinBoard(Board(10'000, 2));
    ASSERT_EQ(m_Event->Rank(), 2);
    OpenRewardView(true);
    ASSERT_FALSE(Find("LeaderboardTab/Loading").IsActiveSelf());

    SceneObject& holder = Find("Rows/Holder");
    // Ten thousand entries must share fewer than 12 row objects; the count is kept to show that
    // scrolling and reopening add none.
    const int rowObjects = holder.ChildCount();
    EXPECT_LT(rowObjects, 12);
    EXPECT_TRUE(IsShown(Row(1), "Medal")) << "a medal for the second place, in the list";
    EXPECT_FALSE(IsShown(Row(1), "Rank"));
    EXPECT_EQ(TextOf(Row(1), "Name"), Player().GetUserName());
    EXPECT_EQ(TextOf(Row(3), "Rank"), "4");
    EXPECT_EQ(TextOf(Row(0), "Name"), "Rival 1");
    EXPECT_FALSE(IsShown(Row(0), "Edit"));
    EXPECT_EQ(Row(0).Find("Rewards")->ChildCount(), 2);
    EXPECT_EQ(TextAt("Self/Rank"), "2") << "the plain number on the player's own row";
    EXPECT_EQ(TextAt("Self/Name"), Player().GetUserName());
    EXPECT_TRUE(Find("Self/Edit").IsActiveSelf());

    int filled = 0;
    // Connected after the first rows were filled, so only the fills caused by the jump to the
    // bottom are counted. Filling the rows passed over on the way would bring thousands.
    List().OnItemCreated.Connect({}, [&](int, SceneObject&) { ++filled; });
    List().ScrollRect()->SetVerticalNormalizedPosition(0);
    Game().Wait(0.2);
    EXPECT_EQ(TextOf(Row(9'999), "Rank"), "10000");
    EXPECT_EQ(Row(9'999).Find("Rewards")->ChildCount(), 0);
    EXPECT_EQ(holder.ChildCount(), rowObjects) << "the rows that left are used again";
    EXPECT_LE(filled, rowObjects) << "only the rows that came into view were filled";

    // Opening again starts from a clean list.
    UIExtension::CloseUIForm(EnumUIForm::EventRewardView);
    Game().Wait(0.5);
    OpenRewardView(true);
    EXPECT_EQ(Find("Rows/Holder").ChildCount(), rowObjects);
    EXPECT_EQ(TextOf(Row(0), "Name"), "Rival 1");
    Game().Tap("Self/Edit");
    Game().Wait(0.5);
    EXPECT_TRUE(Game().IsOpen("UserInfoView")) << "the own row changes the name and picture";
}

TEST_F(EventRewardViewTest, ThePlayersRowOutsideTheTopListComesFromTheRowsAroundThemOrTheSavedScore) {
    OpenSeason();
    // This saved score of 55 is the last resort, used when the board holds no entry for the
    // player.
    m_Event->AddGotGoal(55);
    const Json nearby = Json::array({Entry("r_x", "Near", 90, 150), Entry(OwnUserId(), "Me", 88, 151)});
    struct Case {
        const char* what;
        Json board;
        int rank;
        double score;
        const char* rankText;
    };
    // The first two cases find the player by user id among the nearby rows and take 88, with or
    // without a rank. The third finds no entry at all and falls back to 55.
    for (const Case& c : {Case{"beyond the top list", Board(3, 151, nearby), 151, 88, "151"},
                          Case{"no rank, but among the rows around", Board(3, 0, nearby), 0, 88, "-"},
                          Case{"no rank and nowhere", Board(3, 0), 0, 55, "-"}}) {
        // The board goes through text and the model's parser, as a reply would, and value() throws
        // if it does not parse.
        m_Event->SetActivityPlayerInfo(JsonModel::Parse<ActivityPlayerInfoModel>(c.board.dump()).value());
        m_Event->ChangeRank(c.rank);
        const EventRankRow row = EventRankRow::Of(*m_Event, c.rank, true);
        EXPECT_EQ(row.score, c.score) << c.what;
        EXPECT_EQ(row.name, Player().GetUserName()) << c.what;
        EXPECT_TRUE(row.isSelf) << c.what;
    }
    JoinBoard(Board(3, 151, nearby));
    OpenRewardView(true);
    EXPECT_EQ(TextAt("Self/Rank"), "151");
    EXPECT_EQ(TextAt("Self/Score"), "88");
    // The two nearby entries supply the player's own row but are not added to the list, which
    // keeps its three top places.
    EXPECT_EQ(Find("Rows/Holder").ChildCount(), 3);
}

TEST_F(EventRewardViewTest, AFinalBoardWithoutThePlayerIsShownAndDoesNotKeepThePageLoading) {
    OpenSeason();
    JoinBoard(Board(3, 2));
    // Replaces the board before the season ends, so the final fetch brings one where the player
    // has no rank, while the first had them second.
    ServeLeaderboard(Board(3, 0));
    // A server time ten seconds past the end lets the service confirm that the season is over; the
    // local clock alone would leave it at LocalTimeEnd.
    m_Service->replies["/game-api/time"] =
        ScriptedService::Data({{"server_timestamp", (m_Event->EndTime() + 10) * 1000}});
    Game().Away(3 * kHour);
    Game().Wait(2);
    ASSERT_EQ(m_Event->States(), TypeOfActivityStates::ReadyToClose);
    ASSERT_TRUE(m_Event->SportActivityData().IsFetchEnd);
    OpenRewardView(true);
    EXPECT_FALSE(Find("LeaderboardTab/Loading").IsActiveSelf());
    EXPECT_EQ(TextAt("Self/Rank"), "-");
    EXPECT_EQ(Find("Rows/Holder").ChildCount(), 3);
}

TEST_F(EventRewardViewTest, OfflineTheStoredBoardShowsAtOnceUntilTheSeasonEndsAndThenThePageWaitsForTheFinalOne) {
    OpenSeason();
    JoinBoard(Board(3, 2));
    // The service goes down, and a request finds that out.
    const auto served = std::exchange(m_Service->replies, {});
    // This failed request is what tells the event it is offline, so the page opened next need not
    // wait for one of its own.
    m_Event->TryToFetchPlayersInfo();
    Game().Wait(0.5);
    OpenRewardView(true);
    EXPECT_FALSE(Find("LeaderboardTab/Loading").IsActiveSelf());
    EXPECT_EQ(TextAt("Self/Rank"), "2");
    EXPECT_EQ(Find("Rows/Holder").ChildCount(), 3);
    UIExtension::CloseUIForm(EnumUIForm::EventRewardView);

    Game().Away(3 * kHour);
    Game().Wait(1);
    // The local clock has passed the end but no server has confirmed it, so the final board is
    // still to come.
    ASSERT_EQ(m_Event->States(), TypeOfActivityStates::LocalTimeEnd);
    OpenRewardView(true);
    EXPECT_TRUE(Find("LeaderboardTab/Loading").IsActiveSelf()) << "the stored board is not the final one";
    EXPECT_EQ(Find("Rows/Holder").ChildCount(), 0) << "rows under the loading text";

    // Restore first, then set the new board and time, since the assignment replaces the whole set
    // of replies. The page stays open and must pick up the final board by itself.
    m_Service->replies = served;
    ServeLeaderboard(Board(3, 1));
    m_Service->replies["/game-api/time"] =
        ScriptedService::Data({{"server_timestamp", (m_Event->EndTime() + 10) * 1000}});
    Game().Wait(3);
    EXPECT_TRUE(m_Event->SportActivityData().IsFetchEnd);
    EXPECT_FALSE(Find("LeaderboardTab/Loading").IsActiveSelf());
    EXPECT_EQ(TextAt("Self/Rank"), "1");
}

TEST_F(EventRewardViewTest, APageOpenedTheMomentTheServiceGoesShowsTheStoredBoardOnceTheFreshOneFails) {
    // Ten hours leave the season running after the three hours away further down, so the stored
    // board remains valid for display.
    OpenSeason({{"end_timestamp", (WallClock::UnixSeconds() + 10 * kHour) * 1000}});
    JoinBoard(Board(3, 2));
    // The page asks for a fresh board before anything has found out that the service is gone.
    const auto served = std::exchange(m_Service->replies, {});
    OpenRewardView(true);
    Game().Wait(1.5);
    EXPECT_FALSE(Find("LeaderboardTab/Loading").IsActiveSelf());
    EXPECT_EQ(TextAt("Self/Rank"), "2");
    EXPECT_EQ(Find("Rows/Holder").ChildCount(), 3);
    UIExtension::CloseUIForm(EnumUIForm::EventRewardView);

    // Hours later, still offline and still in the season: at once.
    Game().Away(3 * kHour);
    ASSERT_EQ(m_Event->States(), TypeOfActivityStates::Ongoing);
    // Opened directly and checked as soon as the form exists, so even a short spell of loading
    // would be noticed.
    UIExtension::OpenUIForm(EnumUIForm::EventRewardView, EventRewardViewModel{m_Event, true});
    Game().WaitFor("the reward view", [] { return UIExtension::HasUIForm(EnumUIForm::EventRewardView); });
    EXPECT_FALSE(Find("LeaderboardTab/Loading").IsActiveSelf());
    EXPECT_EQ(TextAt("Self/Rank"), "2");
    UIExtension::CloseUIForm(EnumUIForm::EventRewardView);

    // Back: the page opened again shows the fresh board.
    m_Service->replies = served;
    ServeLeaderboard(Board(3, 1));
    // The current time keeps the season open on the server's side as well, so the fresh board is
    // an ordinary one, not the final one.
    m_Service->replies["/game-api/time"] = ScriptedService::Data({{"server_timestamp", WallClock::UnixMilliseconds()}});
    Game().Wait(61);
    OpenRewardView(true);
    EXPECT_FALSE(Find("LeaderboardTab/Loading").IsActiveSelf());
    EXPECT_EQ(TextAt("Self/Rank"), "1");
}

TEST_F(EventRewardViewTest, OtherPlayersNamesArePlainTextAndTheirPicturesOnlyOurs) {
    // Only a plain whole number in range is taken as an avatar: 16 passes, while 17, 0, a trailing
    // space, an exponent, a path or a number too large for an int falls back to 1.
    for (const auto& [picture, avatar] : std::vector<std::pair<std::string, int>>{{"3", 3},
                                                                                  {"16", 16},
                                                                                  {"17", 1},
                                                                                  {"0", 1},
                                                                                  {"-2", 1},
                                                                                  {"", 1},
                                                                                  {"3 ", 1},
                                                                                  {"1e1", 1},
                                                                                  {"../../Map1/MapBg", 1},
                                                                                  {"99999999999", 1}}) {
        EXPECT_EQ(EventRankRow::AvatarIdOf(picture), avatar) << picture;
    }
    // The title is what stands between the number in front and the last part of the name, with its
    // tags left in as ordinary letters.
    OpenSeason({{"activity_name", "10001_<color=#ff0000>Spooky<br>_0"}});
    const std::string name = R"(<size=300><br>Eve)";
    Json board = Board(3, 2);
    // Index 1 is the player's own entry, so the hostile name and the long one go to the rivals at
    // ranks 1 and 3.
    board["top_list"][0] = Entry("r_1", name, 10, 1, "../x");
    board["top_list"][2] = Entry("r_3", "Bartholomew Quackenbush-Fitz the Third", 1, 3);
    JoinBoard(board);
    OpenRewardView(true);
    const Text& shownName = *Row(0).Find("Name")->GetComponent<Text>();
    EXPECT_EQ(shownName.GetText(), name);
    EXPECT_FALSE(shownName.IsRichText());
    // The name is cut in the middle of "Fitz" and ends in a single ellipsis character, U+2026.
    EXPECT_EQ(TextOf(Row(2), "Name"), "Bartholomew Quackenbush-F\u2026") << "two lines at most";
    const Text& title = *Find("Ribbon/Title").GetComponent<Text>();
    EXPECT_EQ(title.GetText(), "<color=#ff0000>Spooky<br>");
    EXPECT_FALSE(title.IsRichText());
}

TEST_F(EventRewardViewTest, CellsWithoutAMilestoneAreHiddenAndNoMilestonesShowNoNextReward) {
    OpenSeason({{"reward_config", R"({"single_reward_config": []})"}});
    // Drops the errors logged up to here, so those from opening a season without milestones do not
    // carry over.
    Log::ClearErrors();
    OpenRewardView(false);
    EXPECT_FALSE(Find("Next/Progress").IsActiveSelf());
    EXPECT_FALSE(Find("Next/Icon").IsActiveSelf());
    EXPECT_FALSE(Find("M1").IsActiveSelf());
    EXPECT_FALSE(Find("L1/Bar").IsActiveSelf());
    UIExtension::CloseUIForm(EnumUIForm::EventRewardView);
    Game().Wait(0.5);
    // The first season must be closed before another one with the default milestones can take its
    // place.
    ActivityController::Instance().CloseActivity(TypeOfActivity::Event);
    Game().Wait(0.5);

    // Three milestones of nine cells; none reached, outside the event world.
    OpenSeason({{"end_timestamp", (WallClock::UnixSeconds() + 3 * kHour) * 1000}});
    OpenRewardView(false);
    // No stars yet and a first milestone that needs one: 0/1, with the pointer on the first cell.
    EXPECT_EQ(TextAt("Next/Progress/Label"), "0/1");
    EXPECT_TRUE(Find("M1/Pointer").IsActiveSelf());
    EXPECT_TRUE(Find("M3").IsActiveSelf());
    for (const char* hidden : {"M4", "M9"}) {
        EXPECT_FALSE(Find(hidden).IsActiveSelf()) << hidden;
    }
    EXPECT_TRUE(Find("L2/Bar").IsActiveSelf());
    EXPECT_FALSE(Find("L3/Bar").IsActiveSelf()) << "the bar to a hidden cell";
    UIExtension::CloseUIForm(EnumUIForm::EventRewardView);

    EnterEventWorld();
    // Five stars are enough for all three milestones, so there is no next goal to count towards
    // and the last cell has its badge instead of the pointer.
    EarnStars(5);
    OpenRewardView(false);
    EXPECT_EQ(TextAt("Next/Progress/Label"), "Complete");
    EXPECT_FALSE(Find("M3/Pointer").IsActiveSelf());
    EXPECT_TRUE(Find("M3/Badge").IsActiveSelf());
}

TEST_F(EventRewardViewTest, TheTabSliderRefusesALockedLeaderboardAndSettlesOnTheSideItIsLetGoOn) {
    OpenSeason();
    // The leaderboard is asked for, but nothing has unlocked the ranking in this season, so the
    // page falls back to the milestones.
    OpenRewardView(true);
    EXPECT_TRUE(Find("MilestoneTab").IsActiveSelf()) << "a locked leaderboard is not shown";
    // Finds the knob again on each call, because the page is closed and reopened during the test.
    const auto knob = [] { return Find("Tabs/Knob").GetComponent<SliderButton>(); };
    // Tapped twice to show that a refusal leaves the slider as it was: the knob returns to the
    // right, the milestone side, and a second tap is refused in the same way.
    for (int tap = 0; tap < 2; ++tap) {
        Game().Tap("Tabs/LeaderboardLabel");
        Game().Wait(0.5);
        EXPECT_TRUE(Find("MilestoneTab").IsActiveSelf());
        EXPECT_FALSE(Find("LeaderboardTab").IsActiveInHierarchy());
        EXPECT_GT(knob()->Object().LocalPosition().x, 0);
    }
    EXPECT_EQ(knob()->LastSelection(), 0);
    UIExtension::CloseUIForm(EnumUIForm::EventRewardView);

    JoinBoard(Board(5, 1));
    OpenRewardView(false);
    Game().Tap("Tabs/LeaderboardLabel");
    Game().Wait(0.5);
    EXPECT_TRUE(Find("LeaderboardTab").IsActiveSelf());
    EXPECT_LT(knob()->Object().LocalPosition().x, 0);
    // Let go exactly at the middle: the right side.
    Game().Drag("Tabs/Knob", {-knob()->Object().LocalPosition().x, 0});
    Game().Wait(0.5);
    EXPECT_TRUE(Find("MilestoneTab").IsActiveSelf());
    EXPECT_GT(knob()->Object().LocalPosition().x, 0);
}

}  // namespace
}  // namespace kelvario
