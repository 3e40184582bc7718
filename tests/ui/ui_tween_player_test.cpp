/*
 * Runs UITweenPlayer sequences written in markup and checks the values they leave on the scene at
 * chosen moments. Building the panel already starts its Start steps. One test follows a single
 * sequence through time and through a restart, the other sets closing and looping against the
 * opening.
 */
#include "ui/widgets/ui_tween_player.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

using UITweenPlayerTest = EngineTest;

TEST_F(UITweenPlayerTest, StepsRunAtTheirTimesAndEnablingReplaysThemFromTheRecordedValues) {
    SceneObject& panel = Build(R"(
        <Object name="Panel" at="5 0">
          <UITweenPlayer>
            <Start>
              <Step Mode="Move" Duration="1" EndPos="105 0" EaseType="Linear"/>
              <Step Mode="Scale" TweenerLinkType="Join" Duration="0.5" OverrideStartStatus="true" StartScale="0"/>
              <Step IsDelay="true" Delay="-1"/>
              <Step Mode="Image" Duration="9"/>
              <Step Mode="Rotate" Target="Star" TweenerLinkType="Insert" AtPosition="2" Duration="1"
                    OverrideStartStatus="true" StartRotation="10" EndRotation="30" EaseType="Linear"/>
            </Start>
          </UITweenPlayer>
          <Object name="Star"/>
        </Object>)");
    UITweenPlayer& player = *panel.GetComponent<UITweenPlayer>();
    const SceneObject& star = *panel.Find("Star");
    EXPECT_THAT(Log::Errors(), testing::ElementsAre("ImageTween类型的UI动画，游戏物体上必须挂载Image组件！"));
    // The move takes 0 to 1 and the scale joins it, the negative delay adds nothing, and the image
    // step is dropped with the error above, so its 9 seconds do not count. The rotation inserted
    // at 2 for 1 second makes 3.
    EXPECT_EQ(player.GetStartDuration(), 3);
    EXPECT_EQ(player.GetStartDuration(true), 3);
    EXPECT_EQ(panel.LocalScale().x, 0);

    RunSeconds(0.6);
    // At 0.6 of the way from 5 to 105 the panel is at 65. The star keeps its own rotation until
    // its step begins at 2, and at 2.5 it is halfway from 10 to 30.
    EXPECT_NEAR(panel.LocalPosition().x, 65, 2);
    EXPECT_EQ(panel.LocalScale().x, 1);
    EXPECT_EQ(star.LocalRotation(), 0);
    RunSeconds(1.9);
    EXPECT_NEAR(star.LocalRotation(), 20, 1);
    RunSeconds(1);
    EXPECT_EQ(player.Status, TweenStatus::None);

    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(player.Status, TweenStatus::Start);
    EXPECT_EQ(panel.LocalPosition().x, 5);
    EXPECT_EQ(star.LocalRotation(), 0);
}

TEST_F(UITweenPlayerTest, ClosingCutsTheOpeningShortAndALoopOpensAgain) {
    SceneObject& panel = Build(R"(
        <Object>
          <UITweenPlayer Loop="true">
            <Start><Step Mode="AnchorPos3D" Duration="1" EndPos="0 100"/></Start>
            <Close><Step Mode="Canvas" Duration="2" EndAlpha="0"/></Close>
          </UITweenPlayer>
        </Object>)");
    UITweenPlayer& player = *panel.GetComponent<UITweenPlayer>();
    std::string notes;
    player.OnStartAfterAnim.Connect({}, [&] { notes += "opened "; });
    player.OnCloseAfterAnim.Connect({}, [&] { notes += "closed "; });
    // The markup has no CanvasGroup, so this relies on the Canvas step having supplied one.
    player.DoCloseTween([&] { notes += fmt::format("at alpha {}", panel.GetComponent<CanvasGroup>()->Alpha()); });
    RunSeconds(2.2);
    // The opening was cut short, so it leaves no note. The loop's second opening is still running
    // at 2.2 seconds and has put the alpha back to 1.
    EXPECT_EQ(notes, "closed at alpha 0");
    EXPECT_EQ(player.Status, TweenStatus::Start);
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->Alpha(), 1);
}

}  // namespace
}  // namespace kelvario
