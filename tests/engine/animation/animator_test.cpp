/*
 * Checks how an animator moves a chest's lid through three clips: a looping one, one that leads on
 * to another, and a resting pose. Build makes the scene from text, the tests advance time and ask
 * for states, and the fixture records the name of each clip event as it is reported.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator->onEvent.Connect({}, [this](const std::string& call, const std::string&) { calls.push_back(call); });
    }

    Handle<SceneObject> chest = Build(R"(
        <Object name="Chest">
          <Animator play="idle">
            <Clip name="idle" loop="true">
              <Track target="Lid" rotation="0:0, 1:60 Linear"/><Event at=".5" call="Rattle"/>
              <On trigger="open" to="open"/><On flag="IsFull" to="rest"/>
            </Clip>
            <Clip name="open" length="1" next="rest">
              <Track target="Lid" y="0:0, .5:100"/><Event at=".2" call="First"/><Event at=".2" call="Second"/>
            </Clip>
            <Clip name="rest"><Track target="Lid" scale="2 3"/></Clip>
          </Animator>
          <Object name="Lid" at="5 40" rotation="9"/>
        </Object>)");
    Handle<Animator> animator = chest->GetComponent<Animator>();
    Handle<SceneObject> lid = chest->Find("Lid");
    std::vector<std::string> calls;
};

TEST_F(AnimatorTest, LoopsWithItsEventsAndStartsOverWhenShownAgain) {
    // The loop lasts one second, so this ends a quarter into the third round: 60 * 0.25 = 15
    // degrees. The event at 0.5 has passed twice.
    RunSeconds(2.25);
    EXPECT_NEAR(lid->LocalRotation(), 15, 0.01);
    EXPECT_THAT(calls, ElementsAre("Rattle", "Rattle"));
    animator->SetBool("IsFull", true);
    RunFrames();
    EXPECT_EQ(animator->State(), "rest");
    chest->SetActive(false);
    chest->SetActive(true);
    EXPECT_EQ(animator->State(), "idle");
}

TEST_F(AnimatorTest, ANewStatePutsBackWhatOnlyTheLastOneMoved) {
    animator->SetTrigger("open");
    RunSeconds(0.6);
    // The idle clip turned the lid, and "open" has no rotation track, so the built value 9
    // returns. The y track adds to the built position: 40 + 100 = 140, held after its last key at
    // 0.5.
    EXPECT_EQ(lid->LocalRotation(), 9);
    EXPECT_EQ(lid->AnchoredPosition(), (Vec2{5, 140}));
    RunSeconds(0.6);
    EXPECT_EQ(lid->AnchoredPosition(), (Vec2{5, 40}));
    EXPECT_EQ(lid->LocalScale(), (Vec2{2, 3}));
    EXPECT_TRUE(animator->IsFinished());
}

TEST_F(AnimatorTest, AStateAskedForWhileHiddenIsKept) {
    chest->SetActive(false);
    animator->Play("open");
    chest->SetActive(true);
    EXPECT_EQ(animator->State(), "open");
}

TEST_F(AnimatorTest, AnEventMayChangeTheStateOrDestroyTheObject) {
    Lifetime listener;
    animator->On("First", listener, [this] { animator->Play("rest"); });
    animator->Play("open");
    RunSeconds(2);
    listener.Renew();
    animator->On("First", listener, [this] { chest->Destroy(); });
    animator->Play("open");
    RunSeconds(2);
    // "Second" is due at the same moment as "First", but must not be reported once the handler has
    // left the state or destroyed the chest.
    EXPECT_THAT(calls, ElementsAre("First", "First"));
}

TEST_F(AnimatorTest, AFaultyClipIsRefusedWithItsLine) {
    const char* const faults[] = {
        R"(<Track rotation="0:1, 0:2"/>)", R"(<Track rotation="0:1 Wobbly"/>)",
        R"(<Track twist="1"/>)",           R"(<Track fill="1"/>)",
        R"(<Event call="NoTime"/>)",
    };
    for (const std::string fault : faults) {
        const auto build = [&] {
            Build("<Object><Animator><Clip name='a'>\n" + fault + "</Clip></Animator></Object>");
        };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(testing::HasSubstr(":2"))) << fault;
    }
}

}  // namespace
}  // namespace kelvario
