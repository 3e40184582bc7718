/*
 * Checks the order in which coroutines, signals and the fixed-step clock do their work. Two nested
 * routines append to a list of steps while waiting first for time and then for a promised answer,
 * so the list shows how far each got. The list is held by reference and has to outlive the
 * routine.
 */
#include "engine/core/routine.h"

#include <gmock/gmock.h>

#include "engine/core/clocks.h"
#include "engine/core/future.h"
#include "engine/core/signal.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;
using RoutineTest = EngineTest;

Routine Inner(Steps& steps, Future<std::string> answer) {
    co_await Seconds(0.5);
    steps.push_back("waited");
    steps.push_back(co_await answer);
}

Routine Outer(Steps& steps, Future<std::string> answer) {
    steps.push_back("begun");
    co_await Inner(steps, answer);
    steps.push_back("ended");
}

TEST_F(RoutineTest, RunsInTheOrderItReads) {
    Steps steps;
    const Promise<std::string> answer;
    const RoutineHandle routine = StartRoutine({}, Outer(steps, answer.GetFuture()));
    // Half a second is 30 frames, so after 29 the inner routine is still waiting.
    RunFrames(29);
    EXPECT_THAT(steps, ElementsAre("begun"));
    RunFrames(1);
    answer.Fulfil("answered");
    // No frame runs after the answer is given: fulfilling the promise resumes the routine at once,
    // through to its end.
    EXPECT_THAT(steps, ElementsAre("begun", "waited", "answered", "ended"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, EndsSilentlyWithItsOwnerAndLoudlyOnAFailure) {
    Steps orphaned;
    Steps failed;
    Lifetime owner;
    const Promise<std::string> answer;
    StartRoutine(owner, Outer(orphaned, answer.GetFuture()));
    StartRoutine({}, Outer(failed, answer.GetFuture()));
    RunSeconds(1);
    // Both routines wait for the same answer by now. Renewing the owner ends the first before the
    // failure arrives, so only the second logs it, and neither reaches "ended".
    owner.Renew();
    answer.Fail(std::runtime_error("no answer"));
    RunFrames();
    EXPECT_THAT(orphaned, ElementsAre("begun", "waited"));
    EXPECT_THAT(failed, ElementsAre("begun", "waited"));
    EXPECT_THAT(Log::Errors(), ElementsAre("no answer"));
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST(SignalTest, BearsChangeDuringAnEmission) {
    Steps steps;
    const Lifetime second;
    auto signal = std::make_unique<Signal<>>();
    signal->Connect({}, [&] {
        steps.push_back("first");
        signal->Disconnect(second);
        signal->Connect({}, [&] { steps.push_back("added"); });
    });
    signal->Connect(second, [&] { steps.push_back("removed"); });
    signal->Connect({}, [&] {
        signal.reset();
        // The signal is gone here, yet this callback still uses its captures, so an emission has
        // to keep the running callback alive until it returns.
        steps.push_back("destroyer");
    });
    signal->Connect({}, [&] { steps.push_back("too late"); });
    signal->Emit();
    EXPECT_THAT(steps, ElementsAre("first", "destroyer"));
}

TEST(TimeTest, ASecondHasFiftyFixedStepsAndALongFrameOnlyAFew) {
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        steps += Time::Advance(1.0 / 60.0);
    }
    EXPECT_EQ(steps, 50);
    // An hour would be 180,000 steps of 0.02 s; the cap keeps one long frame from running them
    // all.
    EXPECT_EQ(Time::Advance(3600.0), 16);
}

}  // namespace
}  // namespace kelvario
