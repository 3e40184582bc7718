/*
 * Checks how live tasks are picked, claimed, replaced and refreshed, and how the task box gathers
 * score. Offer swaps in small task and map tables and calls InitTasks, which fills up to three
 * places from them; the tests then claim by place and compare the live ids, the saved keys and the
 * player's bullion. Since the component and the save are shared by all steps of a test, old tasks
 * have to be wiped before new tables are offered.
 */
#include "game/tasks/reward_task_component.h"

#include "data/modules/data_map_task.h"
#include "data/modules/data_task.h"
#include "data/modules/data_task_box.h"
#include "engine/platform/json.h"
#include "game/tasks/task_pool.h"
#include "game/user_log_data_component.h"
#include "support/rules_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A map row with weight 0 is a tutorial row: these are handed out in table order, ahead of the
// weighted draw.
constexpr int kTutorial = 0;
// Task 7 asks for 99999 upgrades, which cannot be done, 8 names a class that makes no task, and 9
// has no row in the task table.
constexpr int kInvalidTask = 7;
constexpr int kTaskOfNoKind = 8;
constexpr int kMissingTask = 9;

class RewardTaskComponentTest : public RulesTest {
protected:
    void SetUp() override {
        Boot();
        SkipStories();
    }

    static RewardTaskComponent& Tasks() { return *GameComponentCenter::Task; }

    // Starts afresh on a map whose rows are these task ids and weights. Tasks 5 and 6 exclude each other.
    static void Offer(const std::vector<std::pair<int, int>>& taskIdsAndWeights) {
        std::vector<DRTask> tasks;
        // Taking the id from 11 pairs the last two: 5 excludes 6 and 6 excludes 5, while 0 stands
        // for no partner.
        for (int id = 1; id < kInvalidTask; ++id) {
            tasks.push_back({{}, id, "Tap", "TaskTapScreen", id >= 5 ? 11 - id : 0, false, 10});
        }
        tasks.push_back({{}, kInvalidTask, "Upgrade", "TaskUpgradeOneItem"});
        tasks.push_back({{}, kTaskOfNoKind, "Dance", "TaskDance"});
        std::vector<DRMapTask> rows;
        for (const auto& [taskId, weight] : taskIdsAndWeights) {
            // Row ids count from 1 and end up in the saved keys. The reward 1;4 pays 4 bullion.
            rows.push_back({{}, static_cast<int>(rows.size()) + 1, taskId, "99999", weight, "1;4", ""});
        }
        // InitTasks would restore saved tasks, so they go first. The list of current ids needs its
        // full name below, as that key does not contain UserTask.
        for (const std::string& key : SavedKeysWith("UserTask")) {
            Store().RemoveSetting(key);
        }
        Store().RemoveSetting("UserGameData.UserCurrentTaskUniqueIds");
        ReplaceTable<DataTask>(tasks);
        ReplaceTable<DataMapTask>(rows);
        Tasks().InitTasks();
    }

    static std::vector<int> LiveTaskIds() {
        std::vector<int> ids;
        for (const auto& task : Tasks().TaskList()) {
            ids.push_back(task->TaskId());
        }
        return ids;
    }

    // Gives the replacement, or null when the place stays empty. The claim pays even though the
    // target has not been reached.
    static RewardTaskComponent::TaskPtr Claim(std::size_t slot) {
        return Tasks().ClaimOneTask(Tasks().TaskList().at(slot)->UniqueId());
    }
};

TEST_F(RewardTaskComponentTest, TutorialTasksComeFirstAndAReplacementTakesTheClaimedPlace) {
    Offer({{3, kTutorial}, {1, kTutorial}, {2, kTutorial}, {4, kTutorial}, {5, 1}, {1, 50}});
    EXPECT_THAT(LiveTaskIds(), ElementsAre(3, 1, 2));
    const auto claims = Listen<TaskClaimEventArgs>();

    EXPECT_EQ(Claim(1)->TaskId(), 4);
    // True although three tutorial tasks are still live: it is enough that none is left to hand
    // out.
    EXPECT_TRUE(Tasks().IsAllTutorialTaskCompleted());
    EXPECT_EQ(Claim(0)->TaskId(), 5);  // Task 1 is far likelier, but it sits out.
    EXPECT_THAT(LiveTaskIds(), ElementsAre(5, 4, 2));
    // Task 1 has seen two replacements since its claim and task 3 one, so 3 and 4 remain of the 5
    // that a claim starts with.
    EXPECT_EQ(Store().GetString("UserGameData.UserTaskExcludeInfo"), "1:3,3:4,");
    // The numbers are row ids in the order of the places, so task 2 appears as 3.
    EXPECT_EQ(Store().GetString("UserGameData.UserCurrentTaskUniqueIds"),
              "UserGameData.UserTaskInfo5,UserGameData.UserTaskInfo4,UserGameData.UserTaskInfo3");

    // Task 5 is live and task 1 still sits out, so no row can fill the place, and InitTasks below
    // finds none either.
    EXPECT_EQ(Claim(2), nullptr);
    Game().RunFrame();
    EXPECT_EQ(claims->size(), 3U);
    EXPECT_EQ(GameComponentCenter::Log->CompleteTaskTimes(), 3);
    EXPECT_EQ(TrackedEvents("claim_task_reward").back().at("gold_amount"), 4);
    Tasks().InitTasks();
    EXPECT_THAT(LiveTaskIds(), ElementsAre(5, 4));
}

TEST_F(RewardTaskComponentTest, DrawsByWeightAndNeverTwinsOrPartners) {
    Offer({{5, 3}, {5, 3}, {6, 2}});
    // The first pick shuts out the rest: a 5 bars its twin row and its partner 6, and a 6 bars
    // both 5s.
    EXPECT_EQ(LiveTaskIds().size(), 1U);

    const TaskPool pool;
    int sixes = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        // Task 6 holds 2 of the total weight of 8, so 4000 draws give about 1000. The standard
        // deviation is about 27, so 120 leaves ample room for chance.
        sixes += pool.Draw()->TaskId == 6 ? 1 : 0;
    }
    EXPECT_NEAR(sixes, 1000, 120);
}

TEST_F(RewardTaskComponentTest, RowsThatGiveNoTaskAreSkippedAndLeaveNothingInTheSave) {
    // Weights of 90 against 1 make it all but certain that the bad rows are drawn before task 2.
    Offer({{kMissingTask, kTutorial}, {1, kTutorial}, {kInvalidTask, 90}, {kTaskOfNoKind, 90}, {2, 1}});
    EXPECT_THAT(LiveTaskIds(), ElementsAre(1, 2));
    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("no task 9"), HasSubstr("TaskDance")));
    EXPECT_EQ(SavedKeysWith("TargetConfig").size(), 2U);
    EXPECT_TRUE(SavedKeysWith("ITEM_ID").empty());
}

TEST_F(RewardTaskComponentTest, AFinishedMapPaysButReplacesNothing) {
    Offer({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    FinishMap();
    const double bullion = Player().CurrentBullion();
    const int claimed = LiveTaskIds().front();
    // A fourth row is free, but a finished map hands out nothing more.
    EXPECT_EQ(Claim(0), nullptr);
    EXPECT_EQ(Player().CurrentBullion(), bullion + 4);
    EXPECT_EQ(Store().GetString("UserGameData.UserTaskExcludeInfo"), std::to_string(claimed) + ":5,");
    Tasks().InitTasks();
    EXPECT_EQ(LiveTaskIds().size(), 2U);
}

TEST_F(RewardTaskComponentTest, ANewMapDropsOnlyUnfinishedTasksThatNeedRefreshing) {
    Offer({});
    // The last value says whether a task needs refreshing, which 3 does not. With weight 0 in the
    // rows below, 1, 2 and 3 go live in order and 4 is held back.
    ReplaceTable<DataTask, DRTask>({{{}, 1, "", "TaskTapScreen", 0, true},
                                    {{}, 2, "", "TaskCatchGift", 0, true},
                                    {{}, 3, "", "TaskCatchGift", 0, false},
                                    {{}, 4, "", "TaskCatchGift", 0, true}});
    std::vector<DRMapTask> rows;
    for (int id = 1; id <= 4; ++id) {
        rows.push_back({{}, id, id, "1", kTutorial, "1;4", ""});
    }
    ReplaceTable<DataMapTask>(rows);
    Tasks().InitTasks();
    Raise<TapScreenEventArgs>();
    const double bullion = Player().CurrentBullion();

    Tasks().RefreshTask();
    // Task 1 stays because the tap finished it, 4 takes the place of 2, and 3 stays unfinished.
    // Dropping a task pays nothing.
    EXPECT_THAT(LiveTaskIds(), ElementsAre(1, 4, 3));
    EXPECT_EQ(Player().CurrentBullion(), bullion);
}

TEST_F(RewardTaskComponentTest, TheBoxTakesScoreOnceCardsAreUnlockedAndCarriesItsSurplus) {
    UsePlainForms({EnumUIForm::OpenChestView});
    ReplaceTable<DataTaskBox, DRTaskBox>({{{}, 1, 100, 1, 3}, {{}, 2, 120, 2, 3}});
    Tasks().InitTaskBox();
    Tasks().AddScore(500);
    Tasks().OpenTaskBox();
    EXPECT_EQ(Tasks().GetProgressText(), "0/100");
    EXPECT_EQ(Player().GetBoxCount(), 0);

    FinishMap();
    // Read after FinishMap, so that the comparison below sees just the box's own chest.
    const int chests = Player().GetBoxCount();
    Tasks().AddScore(250);
    // The text stops at the box's size but the surplus is kept: 250 - 100 leaves 150 for box 2,
    // and 150 - 120 leaves the 30 seen at the end.
    EXPECT_EQ(Tasks().GetProgressText(), "100/100");
    Tasks().OpenTaskBox();
    EXPECT_EQ(Player().GetBoxCount(), chests + 1);
    EXPECT_EQ(Tasks().GetCurrentBoxId(), 2);
    Game().WaitFor("the chest", [] { return UIExtension::HasUIForm(EnumUIForm::OpenChestView); });

    Tasks().OpenTaskBox();
    // Loads the box from the save again, so the remaining 30 must have been stored.
    Tasks().InitTaskBox();
    EXPECT_EQ(Tasks().GetProgressText(), "30/120");
    EXPECT_FLOAT_EQ(Tasks().GetProgressValue(), 0.25F);
    EXPECT_FALSE(Tasks().CanGetBox());
}

}  // namespace
}  // namespace kelvario
