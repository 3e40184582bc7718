/*
 * Steps the engine through time and counts callbacks to pin down how timers behave at their edges.
 * The fixture's counter is shared by the callbacks of a test, so each expectation is a running
 * total. The cases turn on order: what a callback, an owner or a long frame does to a timer that
 * is still running.
 */
#include "util/time/timer.h"

#include <gmock/gmock.h>

#include "engine/core/clocks.h"
#include "support/engine_test.h"
#include "util/time/count_down_timer.h"

namespace kelvario {
namespace {

using testing::ElementsAre;

class TimerTest : public EngineTest {
protected:
    int calls = 0;
    const Timer::Action count = [this] { ++calls; };
};

TEST_F(TimerTest, WithNothingToWaitForTheCallbackRunsAtOnceAndNoTimerIsMade) {
    EXPECT_FALSE(Timer::DelayAction(0, count));
    EXPECT_FALSE(Timer::LoopAction(
        1, 0, [] { FAIL(); }, {}, count));
    EXPECT_FALSE(Timer::DelayAction(1, {}));
    // The zero delay and the loop of zero cycles call count once each; the delay with an empty
    // action adds nothing.
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, ATimerThatIsCancelledInItsOwnUpdateOrLosesItsOwnerNeverCompletes) {
    std::shared_ptr<Timer> delay;
    std::shared_ptr<Timer> loop;
    // The handle is captured by reference because it is filled only when DelayAction returns,
    // after the lambda was made.
    delay = Timer::DelayAction(0.001F, count, [&](float) { delay->Cancel(); });
    loop = Timer::LoopAction(0.001F, count, [&](float) { loop->Cancel(); });
    Lifetime owner;
    const auto owned = TimerExtensions::DelayAction(owner, 0.5F, count);
    owner.Renew();
    // Even a restart must not revive a timer whose owner has been renewed.
    owned->Restart();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, APauseMovesTheEndAndARestartFromTheCompletionKeepsItRunning) {
    std::shared_ptr<Timer> timer;
    timer = Timer::DelayAction(2, [&] {
        count();
        timer->Restart();
    });
    RunSeconds(1);
    timer->Pause();
    RunSeconds(5);
    EXPECT_NEAR(timer->GetTimeElapsed(), 1, 0.001);
    timer->Resume();
    RunSeconds(0.9);
    EXPECT_EQ(calls, 0);
    // The timer stood at 1 s when paused and at 1.9 s before this step; 2.2 s more pass its end at
    // 2 s and, restarted, at 4 s.
    RunSeconds(2.2);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimerTest, LoopsFollowTheirClockAndCatchUpOneCycleAFrame) {
    bool isFinished = false;
    Time::SetScale(0);
    Timer::LoopAction(1, [] { FAIL() << "game time stands still"; });
    Timer::LoopAction(
        1, 4, count, {}, [&] { isFinished = true; }, true, true);
    EXPECT_EQ(calls, 1);
    Engine::RunFrame(10);
    // One frame of 10 s is worth ten cycles but yields one; later frames catch up until the limit
    // of 4.
    EXPECT_EQ(calls, 2);
    RunFrames(10);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(isFinished);
}

TEST_F(TimerTest, CancellingAllFromACallbackSparesOnlyThePersistent) {
    Timer::DelayFrameAction(1, Timer::CancelAllRegisteredTimers);
    Timer::DelayFrameAction(1, [] { FAIL(); });
    Timer::PersistenceDelayFrameAction(2, count);
    RunFrames();
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, ACountdownShowsEverySecondAndItsListenersMayDestroyIt) {
    RunSeconds(1);
    std::vector<std::int64_t> ticks;
    std::unique_ptr<CountDownTimer> countdown;
    const auto end = [&] {
        count();
        countdown.reset();
    };
    countdown = std::make_unique<CountDownTimer>(3, end, [&](std::int64_t left) { ticks.push_back(left); });
    countdown->StartCountDown();
    RunSeconds(2.9);
    // With 2.9 of 3 s gone, the 0.1 s left still shows as 1.
    EXPECT_EQ(countdown->RemainTime, 1);
    RunSeconds(2);
    EXPECT_THAT(ticks, ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(calls, 1);

    CountDownTimer(-4, count).StartCountDown();
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace kelvario
