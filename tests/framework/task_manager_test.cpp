/*
 * Checks that a conditional task ends by completion, failure or cancellation, reports its reason
 * once, and returns its record for the next task to reuse.
 */
#include "framework/task/task_manager.h"

#include "support/framework_test.h"

namespace kelvario::FrameworkTasks {
namespace {

using testing::ElementsAre;

using ConditionalTaskTest = FrameworkTest;

TEST_F(ConditionalTaskTest, ATaskEndsOnceAndItsPooledRecordRemembersNothing) {
    TaskManager& tasks = m_Host->AddComponent<TaskManager>();
    std::vector<std::string> reasons;
    const auto note = [&](ConditionalTask&, const std::string& reason) { reasons.push_back(reason); };

    bool isMet = false;
    ConditionalTask& first = tasks.GenerateTask<ConditionalTask>();
    const int serialId = first.SerialId();
    first.SetCondition([&](ConditionalTask&) { return isMet; });
    first.SetCompleteAction(note);
    first.SetCancelAction(note);
    RunFrames(3);
    isMet = true;
    RunFrames();
    EXPECT_EQ(tasks.Count(), 0);
    // The id of an ended task finds nothing, so the cancel action is not called.
    EXPECT_FALSE(tasks.CancelTask(serialId, "too late"));

    ConditionalTask& second = tasks.GenerateTask<ConditionalTask>();
    EXPECT_EQ(&second, &first);
    // No condition is set on purpose. Had the record kept the one from first, isMet would now
    // complete the task instead of failing it.
    second.SetFailureAction(note);
    RunFrames();

    ConditionalTask& third = tasks.GenerateTask<ConditionalTask>();
    third.SetCancelAction(note);
    // Cancelled before a frame runs, so the missing condition is never reported.
    EXPECT_TRUE(tasks.CancelTask(&third, "no need"));
    RunFrames();
    EXPECT_THAT(reasons, ElementsAre("Conditional reach", "Condition is invalid.", "no need"));
    EXPECT_EQ(tasks.Count(), 0);
}

}  // namespace
}  // namespace kelvario::FrameworkTasks
