/*
 * Follows tasks from being finished to being claimed, through the task page, its icon and banner
 * on the main view, and the chest that claims fill up. Progress is made on the player or the task
 * component, and the result is read from the screen, so the tests cover the updates between the
 * two.
 */
#include "game/screen_links.h"
#include "game/tasks/reward_task_component.h"
#include "game/tasks/task_base.h"
#include "support/screen_test.h"

namespace kelvario {
namespace {

class TaskViewTest : public ScreenTest {};

TEST_F(TaskViewTest, AFinishedTaskIsAnnouncedClaimedAndReplaced) {
    // Starting from 0 lets the balance after the claim be compared with the reward alone.
    FreezeMoneyAt(0);
    // Kept from before the claim, when another task takes over row 1, so that its text and reward
    // can still be compared.
    const auto task = GameComponentCenter::Task->TaskList().front();
    Play("tap Tasks\nwait 0.5\nexpect-text Task[1]/Action GO");
    Player().DoUpgradeById(1, 0);
    // The icon under the page says so too, once the page is closed.
    Play("wait 0.5\nexpect-text Task[1]/Action CLAIM\ntap TaskView/Close\nwait 0.5\nexpect-text Tasks/Count 1");
    EXPECT_EQ(Game().TextOf("Banner"), task->GetTaskDes());

    Play("tap Tasks\nwait 0.5\ntap Task[1]/Action\nwait 3");
    EXPECT_EQ(Player().CurrentMoney(), task->RewardCount());
    EXPECT_EQ(CountOf("Task[1]/Row"), 1);
    EXPECT_NE(Game().TextOf("Task[1]/Description"), task->GetTaskDes());
    // Neither count can be negative, so a sum of 0 proves both absent.
    EXPECT_EQ(CountOf("Banner") + CountOf("Tasks/Badge"), 0);
}

TEST_F(TaskViewTest, TheNoTaskMessageGoesWhenThereAreTasksAgain) {
    GameComponentCenter::Task->CloseTask();
    Play("tap Tasks\nwait 0.5\nexpect-text NoTasks All done!\ntap TaskView/Close");
    GameComponentCenter::Task->InitTasks();
    Play("tap Tasks\nwait 0.5");
    EXPECT_EQ(CountOf("Rows/Task"), 3);
    EXPECT_FALSE(Shown("TaskView").Find("NoTasks")->IsActiveSelf());
}

TEST_F(TaskViewTest, ClaimedTasksFillTheChest) {
    MoveToNextMap();
    Screens().taskFastComplete = true;
    Play("tap Tasks\nuntil TaskViewBox 1\nwait 0.5\nexpect-text ChestBar/Label 0/");
    Play("expect-text ChestBar/Hint Claim tasks to unlock the chest");
    // Claims row 2 as often as the chest needs, without fixing the number here; the 2 seconds let
    // one claim settle before the next.
    while (!GameComponentCenter::Task->CanGetBox()) {
        Play("tap Task[2]/Action\nwait 2");
    }
    EXPECT_EQ(Game().TextOf("ChestBar/Label"), GameComponentCenter::Task->GetProgressText());
    EXPECT_EQ(Game().TextOf("ChestBar/Hint"), "The chest is full: tap it to open!");
    EXPECT_EQ(CountOf("FlyingScore"), 0);

    UsePlainForms({EnumUIForm::OpenChestView});
    Play("tap TaskChest\nwait 0.5");
    EXPECT_TRUE(UIExtension::HasUIForm(EnumUIForm::OpenChestView));
    // Opening the chest starts its progress over, so the hint asks for claims again.
    EXPECT_EQ(Game().TextOf("ChestBar/Hint"), "Claim tasks to unlock the chest");
}

}  // namespace

}  // namespace kelvario
