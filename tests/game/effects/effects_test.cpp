/*
 * Plays the visual effects on a booted game and checks how long each lasts, where it ends and what
 * its completion event carries. An effect is started by a call that returns a serial id; Started
 * waits until the animation component knows that id and hands over the object, and RunOut then
 * waits until the id is gone. The objects are still read after the effect has ended, so these
 * tests rely on an ended effect leaving its object alive and in place. The flights mostly go to
 * one shared target at kGoal, which single tests move, hide or destroy.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/assets.h"
#include "engine/core/clocks.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/animation/animation_component.h"
#include "game/effects/animation_extension.h"
#include "game/effects/coin_animations.h"
#include "game/effects/flight_animations.h"
#include "game/effects/pointer_animations.h"
#include "game/effects/text_animations.h"
#include "game/screen_links.h"
#include "support/rules_test.h"
#include "ui/widgets/ui_flip.h"

namespace kelvario {
namespace {

using namespace AnimationExtension;

constexpr int kLayer = EffectLayer::kForms;
constexpr Vec2 kGoal{-2, 3};

class EffectsTest : public RulesTest {
protected:
    void SetUp() override {
        Boot();
        m_Target = SceneObject::Create("Target");
        m_Target->SetWorldPosition(kGoal);
    }

    static AnimationComponent& Effects() { return *GameComponentCenter::Anim; }

    // Completion events are told apart by an id made from the effect's type, so a cash listener
    // does not collect the bullion that flies at the same time.
    template <typename Effect>
    auto ListenTo() {
        return Listen<SingleAnimationCompletedEvent>(GetAnimationEventId<Effect>());
    }

    // The id comes back before the animation has to exist, so its object may be asked for only
    // after this wait.
    SceneObject& Started(int serialId) {
        Game().WaitFor("the effect", [serialId] { return Effects().HasAnimation(serialId); });
        return Effects().GetAnimation(serialId)->Object();
    }

    // How long it takes from here.
    double RunOut(int serialId) {
        // The time runs from this call and not from the start of the effect, so call Started first
        // and let nothing else run in between when the whole length is to be measured.
        const double start = Time::Now();
        Game().WaitFor("the effect's end", [serialId] { return !Effects().HasAnimation(serialId); });
        return Time::Now() - start;
    }

    static float Distance(const SceneObject& object, Vec2 point) { return (object.WorldPosition() - point).Length(); }

    Handle<SceneObject> m_Target;
};

TEST_F(EffectsTest, ABurstScattersItsCoinsAndReportsTheFirstAndTheLast) {
    const auto cash = ListenTo<kelvario::GetCashAnimation>();
    const auto bullion = ListenTo<kelvario::GetBullionAnimation>();
    AnimationExtension::GetCashAnimation(1500, 5, kLayer);
    AnimationExtension::GetBullionAnimation(7, 6, kLayer + 5);
    // At this moment the coins are scattered but have not arrived. Both amounts share one text, a
    // line for each: 1500 reads +1.5K, and 7 stays as it is.
    Game().Wait(0.85);
    EXPECT_EQ(Game().TextOf("GetMoneyTxt"), "+1.5K\n+7");
    const auto coins = Scene::Current().Root().GetComponentsInChildren<kelvario::GetCashAnimation>();
    ASSERT_EQ(coins.size(), 30U);
    const Vec2 middleCoin = coins[15]->Object().WorldPosition();
    // Absolute values fold the four quadrants into one, so the coin may be thrown either way; it
    // must only have left the middle by at least 0.15 on both axes.
    EXPECT_TRUE(Rect({0.15F, 0.15F}, {1, 0.75F}).Contains({std::abs(middleCoin.x), std::abs(middleCoin.y)}));

    Game().Wait(2);
    ASSERT_EQ(cash->size(), 30U);
    EXPECT_LT(Distance(coins[15]->Object(), Screens().CashTra->WorldPosition()), 0.01F);
    // The two payloads read in opposite ways: the cash flag is true on the first coin and false on
    // the last, while isLast is false on the first bullion and true on the last.
    EXPECT_TRUE(std::any_cast<bool>(cash->front().UserData));
    EXPECT_FALSE(std::any_cast<bool>(cash->back().UserData));
    ASSERT_EQ(bullion->size(), 10U);
    EXPECT_FALSE(std::any_cast<BullionArrival>(bullion->front().UserData).isLast);
    EXPECT_TRUE(std::any_cast<BullionArrival>(bullion->back().UserData).isLast);
    EXPECT_EQ(Game().TextOf("GetMoneyTxt"), "");
}

TEST_F(EffectsTest, EachEffectEndsOnTimeAndInPlaceAlsoWhenReused) {
    const auto sprite = Assets::LoadNamed<Sprite>("Common/Common_Star");
    // The type of the payload picks the kind of flight, and with it the time: a float swings for
    // 1.1 s, an EventAnimModel takes 0.85 s and an empty one 1.02 s.
    const auto star = [this](const std::any& data) { return PlayGetStarAnim({{}, m_Target, data}, {}); };
    const struct {
        const char* name;
        std::function<int()> start;
        double seconds;
        Vec2 end;
    } cases[] = {
        {"sized tip",
         [] {
             return ShowTip("Hi", {1, 1}, 70, kLayer);
         },
         1.18,
         {1, 1.325F}},
        {"plain tip",
         [] {
             return ShowTip("Hi", {1, 1});
         },
         0.58,
         {1, 1.325F}},
        {"bubble", [] { return ShowBubble("Hi", kGoal, kLayer); }, 1.33, kGoal},
        {"banner", [] { return ShowDropDown("Hi"); }, 1.58, {0, Screens().MapTra->WorldPosition().y}},
        {"emoji",
         [] {
             return PopEmoji({1, 0}, 2, 1, true);
         },
         2.33,
         {1, 1.45F}},
        {"swinging star", [&] { return star(1.0F); }, 1.1, kGoal},
        {"event star", [&] { return star(EventAnimModel()); }, 0.85, kGoal},
        {"plain star", [&] { return star({}); }, 1.02, kGoal},
        {"reward", [&] { return PlayEventRewardFlyAnim({}, kGoal, sprite, {}, kLayer); }, 0.8, kGoal},
        {"tool", [&] { return PlayBTAFlyAnim(sprite, kGoal, kLayer); }, 0.67, kGoal},
        {"sparkles", [] { return Effects().CreateAnimation("Sparkles", kLayer); }, 1, {}},
    };
    // The second round starts every effect again after it has ended once, so a position, scale or
    // timer left over from the first use would show as a wrong time or place.
    for (int use = 0; use < 2; ++use) {
        for (const auto& effect : cases) {
            const int serialId = effect.start();
            const SceneObject& object = Started(serialId);
            EXPECT_NEAR(RunOut(serialId), effect.seconds, 0.05) << effect.name;
            // Read after the effect is over: what counts is where it stopped, not where it was
            // heading.
            EXPECT_LT(Distance(object, effect.end), 0.01F) << effect.name;
        }
    }
}

TEST_F(EffectsTest, AStarChasesAMovedTargetAndBringsItsModel) {
    const auto arrivals = ListenTo<GetStarAnimation>();
    const int serialId = PlayGetStarAnim({{}, m_Target, EventAnimModel{2, 3}}, {});
    const SceneObject& star = Started(serialId);
    // The target moves four units to the right while the star is under way. The flight then takes
    // its usual 0.85 s and another 0.8 s for the chase, 1.65 s in all.
    m_Target->SetWorldPosition({2, 3});
    EXPECT_NEAR(RunOut(serialId), 0.85 + 0.8, 0.08);
    // The star must not stay behind as a child of its target, and its own object is switched off
    // rather than destroyed, which is why the reference can still be asked.
    EXPECT_EQ(m_Target->ChildCount(), 0);
    EXPECT_FALSE(star.IsActiveSelf());
    EXPECT_EQ(std::any_cast<EventAnimModel>(arrivals->at(0).UserData).rewardProgress, 3);
}

TEST_F(EffectsTest, AnArrowHidesAndEndsWithItsTarget) {
    const int serialId = CreateArrowGuideAnimation(m_Target, 179.9F, 1, kLayer);
    const SceneObject& arrow = Started(serialId);
    EXPECT_TRUE(arrow.Find("Up")->IsActiveSelf());
    // The sign turns over: an angle of 179.9 becomes a local rotation of -179.9.
    EXPECT_FLOAT_EQ(arrow.Find("Up")->LocalRotation(), -179.9F);
    // Hidden first and then shown again, so the arrow has to follow in both directions, each time
    // within a single frame.
    for (const bool isShown : {false, true}) {
        m_Target->SetActive(isShown);
        Game().RunFrame();
        EXPECT_EQ(arrow.IsActiveSelf(), isShown);
    }
    // With its target gone the arrow has nothing left to point at and must end by itself, as
    // nobody stops it here.
    m_Target->Destroy();
    EXPECT_LT(RunOut(serialId), 0.1);
}

TEST_F(EffectsTest, AnEmojiBubbleFitsItsCountAndFacesTheMiddle) {
    // At x = -0.1 the bubble is just left of the middle, which is enough to flip it. A count of 2
    // picks Bubble_2 and gives three images, the bubble and two emojis; the 4 picks Emoji_4.
    SceneObject& bubble = Started(PopEmoji({-0.1F, 0}, 2, 4, false));
    EXPECT_TRUE(bubble.GetComponentInChildren<UiFlip>()->IsFlip());
    const auto images = bubble.GetComponentsInChildren<Image>();
    ASSERT_EQ(images.size(), 3U);
    EXPECT_EQ(images[0]->GetSprite(), Assets::LoadNamed<Sprite>("Animation/Bubble_2"));
    EXPECT_EQ(images[2]->GetSprite(), Assets::LoadNamed<Sprite>("Animation/Emoji_4"));
}

TEST_F(EffectsTest, ACarriedRewardIsDestroyedAndAMissingPayloadIsReported) {
    // Here the target is the cargo: the flight moves m_Target itself, which dips half a unit below
    // its start after a sixth of a second and is destroyed on arrival, so the handle turns empty.
    const int flight = PlayCommonRewardFlyAnim(static_cast<int>(EnumRewardItem::Bullion), m_Target, {}, kLayer);
    Started(flight);
    Game().Wait(1.0 / 6);
    EXPECT_LT(Distance(*m_Target, kGoal - Vec2{0, 0.5F}), 0.1F);
    RunOut(flight);
    EXPECT_FALSE(m_Target);

    // Created by name alone, the tip gets no user data. It must report that and vanish, not stay
    // on as an effect that never ends.
    const int tip = Effects().CreateAnimation("ShowTip", kLayer);
    Game().Wait(0.1);
    EXPECT_FALSE(Effects().HasAnimation(tip));
    EXPECT_EQ(TakeErrors(), "can't play this anim without user data!");
}

}  // namespace
}  // namespace kelvario
