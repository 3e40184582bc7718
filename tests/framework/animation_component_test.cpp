/*
 * Checks the life of an effect from request to reuse, using a small effect that ends while some of
 * its own timers and tweens are still running. CreateAnimation returns an id at once and the
 * loading finishes in later frames, so the tests run frames before they look at the instance. When
 * an effect completes, its id dies but its instance is kept for the next request until it has been
 * idle too long. The last test starts two helpers on a bare engine to see what they report.
 */
#include "framework/animation/animation_component.h"

#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"
#include "framework/animation/animation_base.h"
#include "support/engine_test.h"
#include "support/framework_test.h"
#include "util/time/timer.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Completes after half a second, while a longer tween and a longer timer of its own are still under way.
class BlinkEffect final : public AnimationBase {
public:
    // Counts the starts. Its neighbour counts callbacks that come after the effect has completed
    // and has to stay at 0.
    int plays = 0;
    int leftovers = 0;

private:
    void PlayAnimation(const std::any& userData) override {
        ++plays;
        // ThisPlay ties both timers to the current play, so the longer one ends with it. The user
        // data is copied into the callback because the reference may be gone half a second later.
        Timer::DelayAction(
            0.5F, [this, userData] { OnComplete(userData); }, {}, false, ThisPlay());
        Timer::DelayAction(
            1, [this] { ++leftovers; }, {}, false, ThisPlay());
        Tweens::Scale(Object(), 2, 1).OnComplete([this] { ++leftovers; });
    }
};

// Lets the template in AfterFramework name the component by its tag.
KV_REGISTER_COMPONENT(BlinkEffect);

class EffectModuleTest : public FrameworkTest {
protected:
    void AfterFramework() override {
        m_Host->AddComponent<AnimationComponent>();
        AddAsset("Templates/Animation/Blink.template", "<Object name='Blink'><BlinkEffect/></Object>");
    }

    static AnimationComponent& Anim() { return Get<AnimationComponent>(); }
    // The cast is unchecked, so it is meant only for ids created from the Blink template. A null
    // result stays null.
    static BlinkEffect* Effect(int id) { return static_cast<BlinkEffect*>(Anim().GetAnimation(id)); }

    void OnBlinkEnded(const SingleAnimationCompletedEvent& event) {
        ended.push_back(std::any_cast<int>(event.UserData));
    }

    std::vector<int> ended;
};

TEST_F(EffectModuleTest, AnEffectPlaysOnceOnItsLayerAndItsInstanceServesTheNextRequest) {
    // Completion is fired under the hash of the effect's own class. This subscriber uses the
    // general id and fails the test if it is ever called.
    Events().Subscribe<SingleAnimationCompletedEvent>(this,
                                                      [] { ADD_FAILURE() << "not the id of the effect's class"; });
    Events().Subscribe(TypeHash(typeid(BlinkEffect)),
                       EventHandler::ForLambda<SingleAnimationCompletedEvent>(
                           this, [this](const SingleAnimationCompletedEvent& event) { OnBlinkEnded(event); }));
    const int first = Anim().CreateAnimation("Blink", 1101, 0, {}, 42);
    EXPECT_TRUE(Anim().IsLoadingAnimation(first));
    RunFrames();
    BlinkEffect* effect = Effect(first);
    EXPECT_EQ(effect->Object().Parent()->GetComponent<Canvas>()->SortingOrder(), 1101);

    while (effect->IsPlaying()) {
        RunFrames();
    }
    // A late update must not complete the effect again, and the two seconds that follow outlast
    // the one-second timer and tween.
    effect->OnUpdate(1, 1);
    RunSeconds(2);
    EXPECT_THAT(ended, ElementsAre(42));
    EXPECT_EQ(effect->plays, 1);
    EXPECT_EQ(effect->leftovers, 0);
    EXPECT_FALSE(Anim().HasAnimation(first));

    // The idle instance is ready without another frame, and an exception from the callback does
    // not stop the play.
    const int second = Anim().CreateAnimation("Blink", 300, 0, [] { throw std::runtime_error("ignored"); });
    EXPECT_EQ(Effect(second), effect);
    EXPECT_EQ(effect->plays, 2);
}

TEST_F(EffectModuleTest, ADelayedEffectWaitsUnseenAndAnIdleInstanceExpires) {
    const int id = Anim().CreateAnimation("Blink", 1, 0.5F);
    // With a delay of 0.5 seconds, the instance exists but is inactive at 0.4 and active at 0.6.
    RunSeconds(0.4);
    const Handle<SceneObject> instance = Effect(id)->Object();
    EXPECT_FALSE(instance->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(instance->IsActiveSelf());
    RunSeconds(125);
    EXPECT_FALSE(instance);
}

TEST_F(EffectModuleTest, ADeletedOrBrokenRequestNeverBecomesLive) {
    AddAsset("Templates/Animation/Bare.template", "<Object/>");
    const int deleted = Anim().CreateAnimation("Blink", 1);
    // Deleted while still loading, so the finished load must not bring it to life.
    Anim().DeleteAnimation(deleted);
    const std::vector ids{deleted, Anim().CreateAnimation("Missing", 1), Anim().CreateAnimation("Bare", 1)};
    RunFrames(2);
    for (const int id : ids) {
        EXPECT_FALSE(Anim().HasAnimation(id) || Anim().IsLoadingAnimation(id));
    }
    EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("Missing.template', status 'NotExist'"),
                                             HasSubstr("Animation contains no AnimationBase Component."),
                                             HasSubstr("Create animation error.")));
}

using BareEngineTest = EngineTest;

TEST_F(BareEngineTest, AHelperThatStartsWithoutTheResourceModuleSaysSo) {
    for (const char* helperName : {"DefaultAnimationHelper", "DefaultItemHelper"}) {
        // The log is shared between the two rounds; without clearing it the second would also see
        // the first one's error.
        Log::ClearErrors();
        SceneObject::Create(helperName).AddComponent(ComponentTypes::Create(helperName));
        RunFrames();
        EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("Resource component is invalid."))) << helperName;
    }
}

}  // namespace
}  // namespace kelvario
