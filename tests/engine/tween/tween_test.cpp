/*
 * Runs tweens and sequences on one object and checks where it stands and which callbacks have
 * come, and in which order. Time moves only when a test runs frames, so positions at a given
 * moment can be worked out by hand. Callbacks write words into a shared list, which shows their
 * order as well as their number. The later tests end tweens in the middle of things: from their
 * own callbacks, by destroying the target, or while a coroutine waits for them.
 */
#include <gmock/gmock.h>

#include "engine/core/clocks.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // Linear, so that the share of time passed is also the share of the way, and half the time is
    // half the distance.
    Tween MoveX(float to, float seconds) { return Tweens::LocalMoveX(object, to, seconds).SetEase(Ease::Linear); }
    float X() const { return object->LocalPosition().x; }
    // The returned function writes into this fixture, so it must not be called after the test is
    // over.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    Handle<SceneObject> object = SceneObject::Create("Object");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesAndCurvesHaveTheirShapes) {
    // Points where the formulas are easy to check: OutQuad at half time is 1 - 0.5 * 0.5 = 0.75,
    // InBack is still below its start, OutBounce touches the end for the first time at 4/11, and
    // Step stays at 0 until the very end.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::OutCirc, 0.5f, 0.866f},
        {Ease::InBack, 0.5f, -0.0877f}, {Ease::OutBounce, 4.0f / 11, 1.0f}, {Ease::Step, 0.99f, 0.0f},
    };
    for (const auto& [ease, time, expected] : cases) {
        EXPECT_NEAR(Evaluate(ease, time), expected, 1e-3) << static_cast<int>(ease);
    }
    Curve curve;
    ASSERT_TRUE(ParseValue("0:0, 0.7:1.1, 1:1", curve));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 1.1f);
    // The key at 0.7 is the peak, so the curve has to be falling right after it and may not swing
    // above 1.1.
    EXPECT_LT(curve.Evaluate(0.75f), 1.1f);
    // The second key has no value, and that refuses the whole curve.
    EXPECT_FALSE(ParseValue("0:0, 1", curve));
}

TEST_F(TweenTest, ReadsItsStartValueWhenItBeginsAndEndsOnItsLastFrame) {
    const Tween tween = MoveX(100, 0.5f).SetRelative().SetDelay(0.5f).OnComplete(Note("done")).OnKill(Note("gone"));
    RunSeconds(0.25);
    // This falls within the delay. The tween has not read its start yet, so it will begin at 20
    // and, being relative, end at 120.
    object->SetLocalPosition({20, 7});
    RunSeconds(0.5);
    // At 0.75 s the delay has taken 0.5 s and half of the movement is done: 20 + 50 = 70.
    EXPECT_NEAR(X(), 70, 0.01);
    RunSeconds(0.25);
    // Compared exactly, since the last frame must set the end value itself. The 7 shows that a
    // tween of x leaves y alone.
    EXPECT_EQ(object->LocalPosition(), (Vec2{120, 7}));
    EXPECT_THAT(notes, ElementsAre("done", "gone"));
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(Tweens::AliveCount(), 0);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    const auto noteX = [this] { notes.push_back(std::to_string(std::lround(X()))); };
    // Join starts the scale together with the move before it, and being longer it stretches that
    // step to 0.1 s. The first noteX is therefore at 0.1 s, the interval ends at 0.15 s and the
    // second move at 0.2 s.
    const Sequence sequence = Sequence(object)
                                  .AppendCallback(Note("start"))
                                  .Append(MoveX(10, 0.05f))
                                  .Join(Tweens::Scale(object, 2, 0.1f))
                                  .AppendCallback(noteX)
                                  .AppendInterval(0.05f)
                                  .Append(MoveX(5, 0.05f).SetRelative())
                                  .InsertCallback(0.01f, Note("inserted"));
    sequence.OnComplete(noteX);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.2f);
    // One frame longer than the whole sequence. The steps must still be taken in order, each
    // finished before the callback behind it, or noteX would not see 10 on the way to 15.
    Engine::RunFrame(0.3);
    EXPECT_THAT(notes, ElementsAre("start", "inserted", "10", "15"));
}

TEST_F(TweenTest, LoopsRepeatTheirCallbacksAndAYoyoComesBack) {
    Sequence(object).Append(MoveX(60, 1)).AppendCallback(Note("round")).SetLoops(Tween::kForever);
    // Each direction counts as one loop, so two loops go from 1 to 3 and back and are over after 2
    // s.
    Tweens::ScaleY(object, 3, 1).SetLoops(2, LoopMode::Yoyo);
    RunSeconds(2.5);
    // After two full rounds the third is half done: 60 * 0.5 = 30, counted from the start again
    // and not from 60.
    EXPECT_NEAR(X(), 30, 0.01);
    EXPECT_EQ(notes.size(), 2U);
    EXPECT_EQ(object->LocalScale().y, 1);
}

TEST_F(TweenTest, CompletingRunsInnerCallbacksOnlyWhenAsked) {
    const auto start = [&](float to) {
        return Sequence(object).Append(MoveX(to, 1)).AppendCallback(Note("inner")).OnComplete(Note("done"));
    };
    // A plain kill leaves the object where it is and calls neither callback.
    start(1).Kill();
    EXPECT_EQ(X(), 0);
    // Kill(true) jumps to the end and reports "done", but leaves out "inner". Complete(true) below
    // runs both.
    start(2).Kill(true);
    EXPECT_EQ(X(), 2);
    start(3).Complete(true);
    RunSeconds(2);
    EXPECT_EQ(X(), 3);
    EXPECT_THAT(notes, ElementsAre("done", "inner", "done"));
}

TEST_F(TweenTest, ACallbackMayEndWhatCalledIt) {
    // Destroying the object has to stay last, because the rounds before it still need the object
    // for their sequences.
    const std::function<void(Tween)> endings[] = {
        [](Tween tween) { tween.Kill(); },
        [this](Tween) { Tweens::KillAll(object); },
        [this](Tween) { object->Destroy(); },
    };
    for (const auto& end : endings) {
        const Sequence sequence(object);
        sequence.AppendCallback([=] { end(sequence); }).AppendCallback(Note("after")).OnComplete(Note("done"));
        RunFrames(2);
    }
    // Whichever way the first callback ends its sequence, neither the callback queued behind it
    // nor the completion may run.
    EXPECT_THAT(notes, ElementsAre());

    // The object is gone by now, so this sequence gets another owner. It completes itself from its
    // own first callback, which must bring "after" and "done" once each, though the sequence was
    // in the middle of its step.
    const Sequence sequence{Owner()};
    sequence.AppendCallback([=] { sequence.Complete(true); }).InsertCallback(1, Note("after")).OnComplete(Note("done"));
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("after", "done"));
}

TEST_F(TweenTest, AReusableTweenRestartsAndPlaysBackwards) {
    const Tween tween = Sequence(object).Append(MoveX(10, 0.5f)).Append(MoveX(30, 0.5f)).SetReusable();
    RunSeconds(1);
    EXPECT_TRUE(tween.IsComplete());
    tween.PlayBackwards();
    RunSeconds(0.75);
    // Playing back for 0.75 s from the end leaves 0.25 s on the clock, which is halfway through
    // the first move: 5.
    EXPECT_NEAR(X(), 5, 0.01);
    tween.Restart();
    // Restart puts the object back at once, without waiting for a frame.
    EXPECT_EQ(X(), 0);
    RunSeconds(1);
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, ASlotKillsItsLastTweenAndOnlyUnscaledOnesRunWhileTimeStands) {
    TweenSlot slot;
    slot = MoveX(-50, 1).OnKill(Note("replaced"));
    // Assigning kills the first move, hence "replaced". No frame has run, so the new one starts
    // from 0 and is at 30 after half of its second.
    slot = MoveX(60, 1).SetUnscaled();
    Tweens::Rotate(object, 90, 1);
    Time::SetScale(0);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 30, 0.01);
    // The rotation runs on scaled time, which stands still at scale 0.
    EXPECT_EQ(object->LocalRotation(), 0);
    EXPECT_THAT(notes, ElementsAre("replaced"));
}

TEST_F(TweenTest, APathIsFollowedEvenlyByDistance) {
    Tweens::LocalPath(object, {{30, 0}, {30, 90}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // The path from the origin is 30 + 90 = 120 long. Half of it is 60: 30 across and then 30 up.
    // Equal time for each leg would have left y at 0.
    EXPECT_NEAR(X(), 30, 0.01);
    EXPECT_NEAR(object->LocalPosition().y, 30, 0.01);
}

// Both parameters are taken by value, because the coroutine goes on after the caller's temporaries
// are gone and needs its own copies.
Routine AwaitEach(std::vector<Tween> tweens, std::function<void()> then) {
    for (const Tween& tween : tweens) {
        co_await tween;
        then();
    }
}

TEST_F(TweenTest, ARoutineGoesOnHoweverTheTweenEnds) {
    // The three tweens end in three ways: the empty one does not hold the routine up at all, the
    // second runs its half second, and the third would take 9 s but ends when its target is
    // destroyed.
    StartRoutine({}, AwaitEach({Tween(), MoveX(1, 0.5f), MoveX(1, 9)}, Note("next")));
    EXPECT_EQ(notes.size(), 1U);
    RunSeconds(0.5);
    EXPECT_EQ(notes.size(), 2U);
    object->Destroy();
    RunFrames();
    EXPECT_EQ(notes.size(), 3U);
}

}  // namespace
}  // namespace kelvario
