/*
 * Runs each kind of task through its life: made from a table row, started, fed by game events,
 * saved, restored, completed and claimed. Make builds a task that listens to nothing until Start
 * is called, which suits checks of texts, validity and rewards. Give instead writes the task into
 * the save and lets InitTasks bring it to life, so tests of progress go through the same loading
 * as a restart. The parameterised test puts all kinds through one script, and the single tests
 * below it cover what differs between kinds.
 */
#include "game/tasks/task_kinds.h"

#include <algorithm>
#include <functional>

#include "data/modules/data_task.h"
#include "data/modules/data_tools.h"
#include "data/modules/data_upgrade_item.h"
#include "data/remote/remote_config.h"
#include "engine/engine.h"
#include "game/boosters/ad_booster_component.h"
#include "game/tasks/reward_task_component.h"
#include "game/tasks/task_events.h"
#include "game/tasks/upgrade_tasks.h"
#include "support/rules_test.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The first number is the kind of reward and the second its size: 1 pays bullion, while 0 and 2
// pay cash for that many seconds of idle income.
constexpr char kTenBullion[] = "1;10";

// Depends on the current map, which must have at least one item. After a change of map the same
// call gives another item.
const DRUpgradeItem& FirstItem() {
    return *DataOf<DataUpgradeItem>().CurrentMapUpgradeItem().front();
}

void UpgradeFirstItem() {
    Player().DoUpgradeById(FirstItem().Id, 0);
}

// Buys a level of whichever item has one left, in turn.
void UpgradeAnything() {
    auto items = DataOf<DataUpgradeItem>().CurrentMapUpgradeItem();
    // Works on a copy of the list, so the game's own data is left alone. At least one item must
    // remain, since the minimum of an empty range is undefined.
    std::erase_if(items, [](const auto& item) { return !Player().GetNextLevelUpgradeInfoById(item->Id); });
    // Picking the lowest level spreads the purchases over the items instead of exhausting one.
    const auto level = [](const auto& item) { return Player().GetUpgradeInfoLevelById(item->Id); };
    Player().DoUpgradeById(std::ranges::min(items, {}, level)->Id, 0);
}

void Use(EnumTools tool) {
    Player().UseTool(*DataOf<DataTools>().GetToolDataById(static_cast<int>(tool)));
    Engine::RunFrame(Driver::kFrameSeconds);  // Its event is queued.
}

class TaskKindsTest : public RulesTest {
protected:
    void SetUp() override { Boot(); }

    static RewardTaskComponent& Tasks() { return *GameComponentCenter::Task; }
    // Looks the task up anew on each call, which matters after a reboot, when the earlier objects
    // are no longer the live ones. Throws when there is no task.
    static TaskBase& Task() { return *Tasks().TaskList().at(0); }

    // A task that has not been started.
    static std::shared_ptr<TaskBase> Make(const std::string& kind, std::string config, std::string reward = kTenBullion,
                                          std::string description = {}) {
        const auto& rows = DataOf<DataTask>().Rows();
        // A kind without a row gives the end of the list, and the at() below then throws instead
        // of reading past it.
        const auto found = std::ranges::find(rows, kind, &DRTask::ClassName);
        // A copy, so that a test's own description does not change the table for others.
        DRTask task = *rows.at(static_cast<std::size_t>(found - rows.begin()));
        task.Des = description.empty() ? task.Des : description;
        DRMapTask row;
        row.TargetCount = std::move(config);
        row.Reward = std::move(reward);
        return TaskKinds::Create(std::make_shared<DRTask>(task), std::make_shared<DRMapTask>(row), "");
    }

    // Makes it the only live task.
    static void Give(const std::string& kind, std::string config, std::string reward = kTenBullion) {
        // This object serves to supply the ids; the live task is the one that InitTasks builds
        // from the two keys written here.
        const auto task = Make(kind, std::move(config), std::move(reward));
        Store().SetString("UserGameData.UserCurrentTaskUniqueIds", task->UniqueId());
        Store().SetInt("UserGameData.UserTaskInfo" + task->UniqueId(), task->TaskId());
        Tasks().InitTasks();
    }
};

// One kind of task with the means to drive it: its target, one action that moves it forward, and
// how many such actions finish it.
struct KindCase {
    std::string kind;
    // A function rather than a text because the cases are built before any test has booted the
    // game, when there are no items or levels to read.
    std::function<std::string()> config;
    std::function<void()> step;
    int steps;  // to finish; 0 where the balance decides
};

// Found by the test framework through the argument's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const KindCase& kindCase, std::ostream* out) {
    *out << kindCase.kind;
}

// Joins the booted fixture with a case as parameter. Cases is public because the instantiation
// below calls it from outside the class.
class EveryTaskKindTest : public TaskKindsTest, public testing::WithParamInterface<KindCase> {
public:
    static std::vector<KindCase> Cases() {
        // Wraps a fixed target so that it has the same form as those read from the running game.
        const auto is = [](const char* text) { return [text] { return text; }; };
        const auto boost = [](EnumAdBooster type) {
            return [type] { GameComponentCenter::AdBooster->UseDoubleIncome(type); };
        };
        const auto pay = [](bool add, double amount) { return [=] { Player().ChangeMoney(add, amount); }; };
        const auto paySeconds = [](bool add) {
            // The amount is worked out at each step from the income of that moment, as the kinds
            // that use it count in seconds. With 40 seconds a step, a target of 100 takes three:
            // 40, 80, 120.
            return [=] { Player().ChangeMoney(add, Player().GetInstantCount(40)); };
        };
        const auto item = [] { return std::to_string(FirstItem().Id) + ";"; };
        // Counts from the level the item has when the case is run, so three upgrades are needed
        // whatever the map starts with.
        const auto threeLevelsUp = [item] {
            return item() + std::to_string(Player().GetUpgradeInfoLevelById(FirstItem().Id) + 3);
        };
        // The amounts are chosen to overshoot. Earning 2.7 bullion counts as 2, so a target of 5
        // takes three steps (2, 4, 6), where full fractions would need two. Spending 3 at a time
        // passes 5 at the second step, and spending 200 in cash passes 500 at the third.
        return {
            {"TaskCatchDonation", is("2"), Raise<CatchDonationEventArgs>, 2},
            {"TaskCatchGift", is("2"), Raise<CatchGiftEventArgs>, 2},
            {"TaskTapScreen", is("3"), Raise<TapScreenEventArgs>, 3},
            {"TaskWatchAnyAd", is("2"), Raise<AdsCompleteEventArgs>, 2},
            {"TaskWatchIdleAd", is("2"), boost(EnumAdBooster::DoubleIdleIncome), 2},
            {"TaskWatchTapAd", is("2"), boost(EnumAdBooster::DoubleTapIncome), 2},
            {"TaskCollectBullion", is("5"), [] { Player().ChangeBullion(true, 2.7, "test"); }, 3},
            {"TaskSpendBullion", is("5"), [] { Player().ChangeBullion(false, 3, "test"); }, 2},
            {"TaskUseOutOfBattery", is("2"), Raise<UseOutOfBatteryEventArgs>, 2},
            {"TaskUseAnyOneTool", is(""), [] { Use(EnumTools::Pizza); }, 1},
            {"TaskUseOneTool", is("2"), [] { Use(EnumTools::Coffee); }, 1},
            {"TaskUpgradeAnyOneItem", is("3"), UpgradeAnything, 3},
            {"TaskUpgradeOneItem", [item] { return item() + "2"; }, UpgradeFirstItem, 2},
            {"TaskUpgradeOneItemToLv", threeLevelsUp, UpgradeFirstItem, 3},
            {"TaskUpgradeOneType", [] { return std::to_string(FirstItem().ElementGroup) + ";2"; }, UpgradeFirstItem, 2},
            {"TaskCollectFixedMoney", is("1e30"), pay(true, 4e29), 3},
            {"TaskCollectMoney", is("100"), paySeconds(true), 3},
            {"TaskSpendFixedMoney", is("500"), pay(false, 200), 3},
            {"TaskSpendMoney", is("100"), paySeconds(false), 3},
            {"TaskIdleMoneyReach", is("3"), UpgradeAnything, 0},
            {"TaskTapMoneyReach", is("3"), UpgradeAnything, 0},
            {"TaskGetFans", is("2"), [] { Player().SetCurrentFansCount(Player().CurrentFansCount() + 5); }, 0},
            {"TaskHoldScreen", is("3"), [] { Raise<HoldScreenEventArgs>(1.25F, true); }, 3},
        };
    }
};

TEST_P(EveryTaskKindTest, CountsCompletesPaysAndSurvivesRestarts) {
    // Ends the loop for kinds whose step count depends on the game's balance, should they fail to
    // complete.
    constexpr int kMostSteps = 2000;
    // Gives the spending and upgrading kinds something to pay with, before the task exists, so
    // that it does not count as progress.
    Player().ChangeBullion(true, 100, "test");
    Player().ChangeMoney(true, 1e6);
    Give(GetParam().kind, GetParam().config());
    const std::string id = Task().UniqueId();
    const std::string description = Task().GetTaskDes();
    // A brace left in the text would mean that a placeholder was not filled in.
    EXPECT_THAT(description, testing::Not(HasSubstr("{")));

    int steps = 0;
    // A kind that is done in one step has no halfway state to look at, so it goes through the
    // restart untouched.
    if (GetParam().steps != 1) {
        GetParam().step();
        ++steps;
        EXPECT_GT(Task().GetProgressBarProgress(), 0);
    }
    // Kept as a text, since the task it comes from is replaced by the reboot.
    const std::string progress = Task().GetProgressStr();
    Reboot();
    ASSERT_EQ(Task().UniqueId(), id);
    EXPECT_EQ(Task().GetProgressStr(), progress);
    EXPECT_EQ(Task().GetTaskDes(), description);

    const auto completions = Listen<TaskCompleteEventArgs>();
    // Goes on from the step already taken, so the total also proves that the restart neither lost
    // nor repeated progress.
    for (; !Task().IsTaskComplete() && steps < kMostSteps; ++steps) {
        GetParam().step();
    }
    if (GetParam().steps > 0) {
        EXPECT_EQ(steps, GetParam().steps);
    }
    // One step too many: a finished task must not announce its completion again.
    GetParam().step();
    EXPECT_EQ(completions->size(), 1U);

    // A finished but unclaimed task has to come back from the save as finished.
    Reboot();
    ASSERT_TRUE(Task().IsTaskComplete());
    // Makes the last check meaningful: there are keys under this id for the claim to remove.
    ASSERT_FALSE(SavedKeysWith(id).empty());
    const double bullion = Player().CurrentBullion();
    Tasks().ClaimOneTask(id);
    EXPECT_DOUBLE_EQ(Player().CurrentBullion(), bullion + 10);
    EXPECT_THAT(SavedKeysWith(id), IsEmpty());
}

// The kind becomes part of the test's name, so each kind may appear once and must consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EveryTaskKindTest, testing::ValuesIn(EveryTaskKindTest::Cases()),
                         [](const auto& instance) { return instance.param.kind; });

TEST_F(TaskKindsTest, WritesItsRow) {
    const std::string item = std::to_string(FirstItem().Id);
    const std::string name = FirstItem().ElementName;
    const struct {
        std::string kind, config, des, description, progress, icon;
    } cases[] = {
        {"TaskCatchDonation", "1", "Catch", "Catch", "0/1", "TaskCatchDonation"},
        {"TaskCatchDonation", "5", "Catch", "Catch 5 times", "0/5", "TaskCatchDonation"},
        {"TaskUpgradeOneItem", item + ";1", "Buy {0}", "Buy " + name, "0/1", "TaskUpgradeOneItem"},
        {"TaskUpgradeOneItem", item + ";4", "Buy {0}", "Buy " + name + " 4 times", "0/4", "TaskUpgradeOneItem"},
        {"TaskCollectFixedMoney", "2500", "Earn {0}", "Earn 2.5K", "0/2.5K", "TaskCollectMoney"},
        {"TaskHoldScreen", "1200;1200", "Hold {0}s", "Hold 1200s", "0/1200", "TaskHoldScreen"},
    };
    for (const auto& row : cases) {
        const auto task = Make(row.kind, row.config, kTenBullion, row.des);
        EXPECT_EQ(task->GetTaskDes(), row.description);
        EXPECT_EQ(task->GetProgressStr(), row.progress);
        EXPECT_EQ(task->GetIconName(), row.icon);
    }
}

TEST_F(TaskKindsTest, IgnoresWhatItDoesNotAskFor) {
    // Another group is needed, not just another item, because the last task below would count any
    // item of its own group.
    const auto& items = DataOf<DataUpgradeItem>().CurrentMapUpgradeItem();
    const auto other =
        std::ranges::find_if(items, [](auto item) { return item->ElementGroup != FirstItem().ElementGroup; });
    const std::vector tasks{Make("TaskCollectMoney", "100"),
                            Make("TaskSpendBullion", "5"),
                            Make("TaskWatchTapAd", "1"),
                            Make("TaskUseOneTool", "2"),
                            Make("TaskUseOutOfBattery", "1"),
                            Make("TaskUpgradeOneItem", std::to_string((*other)->Id) + ";1"),
                            Make("TaskUpgradeOneType", std::to_string((*other)->ElementGroup) + ";1")};
    // Without this the tasks would not be listening, and the zeros below would prove nothing.
    std::ranges::for_each(tasks, &TaskBase::Start);
    // Each action is a near miss for a task above: cash spent rather than earned, bullion earned
    // rather than spent, the idle booster instead of the tap one, Pizza instead of tool 2, and an
    // item from the wrong group.
    Player().ChangeMoney(false, 1);
    Player().ChangeBullion(true, 9, "test");
    GameComponentCenter::AdBooster->UseDoubleIncome(EnumAdBooster::DoubleIdleIncome);
    Use(EnumTools::Pizza);
    UpgradeFirstItem();
    for (const auto& task : tasks) {
        EXPECT_EQ(task->GetProgressBarProgress(), 0) << task->GetTaskDes();
    }
}

TEST_F(TaskKindsTest, KnowsWhenItCannotBeDone) {
    EXPECT_TRUE(Make("TaskSpendFixedMoney", "1")->IsTaskValid());
    // No player can come near this sum, so the task would block its place for good.
    EXPECT_FALSE(Make("TaskSpendFixedMoney", "1e90")->IsTaskValid());
    for (const char* kind : {"TaskUpgradeAnyOneItem", "TaskUpgradeOneItem", "TaskUpgradeOneType"}) {
        EXPECT_TRUE(Make(kind, "2")->IsTaskValid()) << kind;
        EXPECT_FALSE(Make(kind, "99999")->IsTaskValid()) << kind;
    }
    EXPECT_FALSE(Make("TaskUpgradeOneItemToLv", "5")->IsTaskValid());

    // A booster is restored no longer than it can run, so this one is given room for more than the hour.
    Configure([](GameConfig& game) { game.ad_booster_idle_model->maxDuration = 7200; });
    // The hour is the last length at which another idle booster can still be asked for: 3600
    // seconds remaining is allowed, 3601 is not.
    for (const int seconds : {3600, 3601}) {
        Player().SaveAdBoosterIncomeData(EnumAdBooster::DoubleIdleIncome, seconds);
        // Reads back the remaining time just saved, so the order of these two calls matters.
        GameComponentCenter::AdBooster->InitDoubleIncome(TimeUtils::GetCurrentUTSeconds());
        EXPECT_EQ(Make("TaskWatchIdleAd", "1")->IsTaskValid(), seconds == 3600);
    }
    // The tap booster has a time of its own, so a full idle booster does not affect it.
    EXPECT_TRUE(Make("TaskWatchTapAd", "1")->IsTaskValid());
}

TEST_F(TaskKindsTest, FixesCashWhenMadeAndSecondsWhenClaimed) {
    // Taken before the booster runs, as the plain income that both rewards are measured by.
    const double income = Player().CurrentIdleMoney();
    // Kind 0 turns its seconds into cash here, at the income of this moment. Kind 2 keeps them as
    // seconds, which is why its text is a time: 600 seconds are 10m.
    const auto fixed = Make("TaskTapScreen", "1", "0;30");
    const auto timed = Make("TaskTapScreen", "1", "2;600");
    EXPECT_EQ(timed->RewardText(), "10m");
    // Has to come after both tasks are made and before either is claimed, since the doubled income
    // is what tells them apart.
    GameComponentCenter::AdBooster->UseDoubleIncome(EnumAdBooster::DoubleIdleIncome);

    // Emptied before each claim, so that the balance afterwards is the reward itself.
    Player().SetCurrentMoney(0);
    fixed->ClaimTask(true);
    EXPECT_DOUBLE_EQ(Player().CurrentMoney(), 30 * income);
    Player().SetCurrentMoney(0);
    timed->ClaimTask(true);
    EXPECT_DOUBLE_EQ(Player().CurrentMoney(), 600 * 2 * income);
}

TEST_F(TaskKindsTest, CompletesAtItsStartOnlyOnce) {
    // Reaches level 1 before the task exists, so the task finds its target met when it starts.
    UpgradeFirstItem();
    const auto completions = Listen<TaskCompleteEventArgs>();
    Give("TaskUpgradeOneItemToLv", std::to_string(FirstItem().Id) + ";1");
    // A second start restores the finished task, and must not announce it again.
    Tasks().InitTasks();
    EXPECT_EQ(completions->size(), 1U);

    // Used beforehand, this fills the next task to 3 of 3 at its start, without any further event.
    Use(EnumTools::EnergyDrink);
    Give("TaskUseOutOfBattery", "3");
    Tasks().InitTasks();
    EXPECT_EQ(Task().GetProgressStr(), "3/3");
    EXPECT_EQ(completions->size(), 2U);

    // A target of 0 is met from the beginning, even for a task that is not started.
    EXPECT_TRUE(Make("TaskTapScreen", "0")->IsTaskComplete());
}

TEST_F(TaskKindsTest, AFinishedItemTaskOutlivesItsMap) {
    Give("TaskUpgradeOneItem", std::to_string(FirstItem().Id) + ";1");
    // Copied now, because FirstItem gives an item of the new map after GoToNextMap.
    const std::string name = FirstItem().ElementName;
    const std::string picture = FirstItem().ResourceName;
    UpgradeFirstItem();
    GoToNextMap();
    Reboot();
    ASSERT_EQ(Player().CurrentMapId(), 2);
    EXPECT_TRUE(Task().IsTaskComplete());
    // The item is not on map 2, so its name and picture have to outlast the change of map.
    EXPECT_THAT(Task().GetTaskDes(), HasSubstr(name));
    EXPECT_EQ(dynamic_cast<UpgradeItemTask&>(Task()).GetUpgradeItemResourceName(), picture);
}

TEST_F(TaskKindsTest, ATaskClaimedEarlyStopsListening) {
    // The reward is cash, which is what this kind counts, so the claim's own payment could reach
    // the task as progress.
    Give("TaskCollectFixedMoney", "1e30", "0;30");
    // Holding the task keeps it alive after the claim. Were it still listening, the payment below
    // would write its progress back into the save.
    const auto task = Tasks().TaskList().front();
    Tasks().ClaimOneTask(task->UniqueId());
    Player().ChangeMoney(true, 5);
    EXPECT_THAT(SavedKeysWith(task->UniqueId()), IsEmpty());
}

TEST_F(TaskKindsTest, ADamagedTaskIsDroppedAtTheStart) {
    // A copy of the list, since the ids of the old tasks are needed after the reboot.
    const auto before = Tasks().TaskList();
    // Not a number, so no progress can be restored from it.
    Store().SetString(before[1]->UniqueId() + "Progress", "nan");
    Reboot();
    EXPECT_THAT(TakeErrors(), HasSubstr("is left out"));
    ASSERT_EQ(Tasks().TaskList().size(), 2U);
    // The third task moves up to close the gap, and the dropped one is not replaced at this start.
    EXPECT_EQ(Tasks().TaskList()[1]->UniqueId(), before[2]->UniqueId());
    EXPECT_THAT(SavedKeysWith(before[1]->UniqueId()), IsEmpty());
}

TEST_F(TaskKindsTest, TheGoButtonLeadsToWhereTheTaskIsDone) {
    using enum EnumUIForm;
    // Plain forms record the data they are opened with, which the checks below read.
    UsePlainForms({TaskView, TaskViewBox, ShopView, BoosterView, AdBoosterIncomeView, UpgradeView});
    // The task may be shown in either list, and the list must be gone when the player is led
    // elsewhere.
    for (const EnumUIForm list : {TaskView, TaskViewBox}) {
        Open(list);
        Make("TaskTapScreen", "5")->GoToTarget();
        EXPECT_FALSE(UIExtension::HasUIForm(list));
    }
    // Follows the button, waits until the form is there and returns a copy of the data it was
    // given, so the result does not depend on the form staying open.
    const auto userDataAfterGo = [this](const char* kind, EnumUIForm form) {
        Make(kind, "1")->GoToTarget();
        Game().WaitFor(kind, [form] { return UIExtension::HasUIForm(form); });
        return dynamic_cast<PlainForm&>(*UIExtension::GetUIForm(form)).m_UserData;
    };
    EXPECT_TRUE(std::any_cast<bool>(userDataAfterGo("TaskCollectBullion", ShopView)));
    EXPECT_FALSE(userDataAfterGo("TaskUseOneTool", BoosterView).has_value());
    // The same view serves more than one booster, so the model has to say which one to offer.
    const auto model = userDataAfterGo("TaskWatchTapAd", AdBoosterIncomeView);
    EXPECT_EQ(std::any_cast<AdBoosterDoubleIncomeRemoteModel>(model).adBoosterType, EnumAdBooster::DoubleTapIncome);

    const auto requests = Listen<TaskUpgradeOneItemEventArgs>();
    Make("TaskUpgradeOneItem", std::to_string(FirstItem().Id) + ";1")->GoToTarget();
    // The request is queued and arrives with the next frame. It names both the group and the item,
    // so that the upgrade view can find the right place.
    Game().RunFrame();
    ASSERT_EQ(requests->size(), 1U);
    EXPECT_EQ(requests->front().UpgradeTypeId, FirstItem().ElementGroup);
    EXPECT_EQ(requests->front().UpgradeItemId, FirstItem().Id);
}

}  // namespace
}  // namespace kelvario
