/*
 * Plays short clips on a two-part rig and checks the angle they give one part and the order in
 * which they end. The fixture builds the rig first, then connects a listener that appends ended
 * clips to a list, which the tests read after letting time pass.
 */
#include "engine/animation/skeleton.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        skeleton->onComplete.Connect({}, [this](const std::string& clip) { completed.push_back(clip); });
    }

    float Angle() const { return skeleton->Pose().front().rotation; }

    Handle<Skeleton> skeleton = Build(R"(
        <Object><Skeleton><Rig fade="0.5">
          <Part name="Arm" parent="Body"/><Part name="Body"/>
          <Clip name="raise"><Track target="Arm" rotation="0:0, 1:60 Linear"/></Clip>
          <Clip name="hold" length="1"><Track target="Arm" rotation="20"/></Clip>
        </Rig></Skeleton></Object>)")
                                    .GetComponent<Skeleton>();
    std::vector<std::string> completed;
};

TEST_F(SkeletonTest, QueuedClipsBlendIntoEachOtherAndReportTheirEnds) {
    skeleton->Play("raise", false);
    skeleton->Queue("hold", true);
    RunSeconds(1.25);
    // Raise stands at 60 when it ends after 1 s; 0.25 s into the 0.5 s fade towards 20, the blend
    // is halfway, at 40.
    EXPECT_NEAR(Angle(), 40, 2.5);
    RunSeconds(1.9);
    EXPECT_EQ(Angle(), 20);
    // A looping clip reports each turn: by 3.15 s hold has ended at 2 s and at 3 s.
    EXPECT_THAT(completed, ElementsAre("raise", "hold", "hold"));
}

TEST_F(SkeletonTest, PlayingFromTheCompletionDropsTheQueue) {
    skeleton->onComplete.Connect({}, [this](const std::string&) { skeleton->Play("raise", false); });
    skeleton->Play("raise", false);
    skeleton->Queue("hold", false);
    RunSeconds(2.5);
    EXPECT_THAT(completed, ElementsAre("raise", "raise"));
}

TEST_F(SkeletonTest, AHigherTrackWinsOrAddsAndFreezingStopsBoth) {
    skeleton->Play("raise", false);
    skeleton->Play("hold", true, 1);
    RunSeconds(0.5);
    skeleton->SetFrozen(true);
    RunSeconds(2);
    EXPECT_EQ(Angle(), 20);
    skeleton->SetAdditive(1);
    // Raise froze at 30 after 0.5 s, so adding 20 gives 50; had it run on to 60, the sum would be
    // 80.
    EXPECT_NEAR(Angle(), 50, 0.01);
}

TEST_F(SkeletonTest, PartsThatAreTheirOwnAncestorsAreRefused) {
    EXPECT_THROW(Build(R"(<Object><Skeleton><Rig><Part name="A" parent="B"/><Part name="B" parent="A"/></Rig>
                          </Skeleton></Object>)"),
                 ContentError);
}

}  // namespace
}  // namespace kelvario
