/*
 * Checks small interface widgets one by one, each built from a piece of markup and driven by a
 * pointer, by passing frames or by a chosen screen shape. Results are read from sizes, scales,
 * positions and recorded callbacks. Pointer positions and bounds count from the middle of the
 * screen, where the objects are built, so an empty position presses the object itself and 400 to
 * the side lies off the buttons.
 */
#include "engine/core/clocks.h"
#include "engine/core/screen.h"
#include "engine/platform/opener.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"
#include "support/paths.h"
#include "ui/widgets/cus_scroll_rect.h"
#include "ui/widgets/file_browser.h"
#include "ui/widgets/hold_btn.h"
#include "ui/widgets/press_animation.h"
#include "ui/widgets/progress_animation.h"
#include "ui/widgets/screen_fitting.h"
#include "ui/widgets/scrollbar.h"
#include "ui/widgets/slider_anim.h"

namespace kelvario {
namespace {

class SmallWidgetsTest : public EngineTest {};

TEST_F(SmallWidgetsTest, AHeldButtonRepeatsEverFasterUntilTheFingerSlidesOff) {
    auto& button = *Build(R"(<Object size="200 100"><HoldBtn/></Object>)").GetComponent<HoldBtn>();
    int frame = 0;
    int clicks = 0;
    std::vector<int> repeats;
    button.SetData(20, 6);
    button.AddHoldListener([&] { repeats.push_back(frame); });
    button.onClick.Connect({}, [&] { ++clicks; });

    Pointer::Press({});
    // The listener records this loop's counter, so the counter has to be set before the frame
    // runs.
    for (frame = 1; frame <= 176; ++frame) {
        RunFrames();
    }
    Pointer::Move({400, 0});
    RunFrames(100);
    Pointer::Release({400, 0});
    // The first repeat comes at frame 44, and from then on the gap shrinks by two each time: 22,
    // 20, 18 and so on down to 2. The 100 frames after the finger slid off add nothing, and a hold
    // that repeated does not count as a click.
    EXPECT_EQ(repeats, (std::vector{44, 66, 86, 104, 120, 134, 146, 156, 164, 170, 174, 176}));
    EXPECT_EQ(clicks, 0);

    repeats.clear();
    Pointer::Press({});
    // Twenty frames end well before the first repeat at 44, so this press is an ordinary click.
    RunFrames(20);
    Pointer::Release({});
    EXPECT_TRUE(repeats.empty());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgetsTest, ABarTurnsItsValueIntoAWidth) {
    SceneObject& bar = Build(
        R"(<Object size="400 20"><ProgressAnimation progress="Fill" minWidth="30"/><Object name="Fill"/></Object>)");
    auto& progress = *bar.GetComponent<ProgressAnimation>();
    // The bar is 400 wide with a minimum of 30. Without startWithMin the value scales the whole
    // width, so 0.5 gives 200, while 0.01 would give 4 and is raised to 30. With it the value is
    // spread over what lies above the minimum: 30 + 0.5 * 370 = 215. Values outside 0 to 1 are
    // clamped and NaN counts as empty.
    const struct {
        double value;
        bool startWithMin;
        bool hidesWhenEmpty;
        float width;
        bool isShown;
    } cases[] = {
        {0.5, false, true, 200, true}, {0.01, false, true, 30, true}, {7, false, true, 400, true},
        {-1, true, true, 30, false},   {0, true, false, 30, true},    {std::nan(""), false, true, 30, false},
        {0.5, true, true, 215, true},
    };
    for (const auto& one : cases) {
        progress.Set(one.value, one.startWithMin, one.hidesWhenEmpty);
        EXPECT_EQ(bar.Child(0).Size(), (Vec2{one.width, 20})) << one.value;
        EXPECT_EQ(bar.Child(0).IsActiveSelf(), one.isShown) << one.value;
    }
    // This is the value last set, not the share of the width, which would be 215 / 400.
    EXPECT_FLOAT_EQ(progress.GetPercentage(), 0.5f);
}

TEST_F(SmallWidgetsTest, ASliderRunsThroughLapsAndCarriesUnshownOnesOver) {
    SliderAnim& laps = *SliderAnim::Get(Build("<Object><Slider/></Object>").GetComponent<Slider>());
    int restarts = 0;
    float last = 0;
    // A drop in the value means that the slider began a new lap. The last value starts at 0, so
    // the first report is not taken for one.
    laps.GetSlider().onValueChanged.Connect({}, [&](float value) { restarts += value < std::exchange(last, value); });
    laps.SetProgress(2.25f, 0.5f, 1);
    RunFrames();
    // The way from 0.5 to 2.25 passes a full bar twice, but one frame shows almost none of it. The
    // new target must keep both laps, so two restarts are still counted before the slider rests at
    // 0.75.
    laps.SetProgress(0.75f, {}, 1);
    RunSeconds(1.1);
    EXPECT_EQ(restarts, 2);
    EXPECT_FLOAT_EQ(laps.Value(), 0.75f);

    // A whole number can be drawn as a full or an empty bar, and the flag picks which.
    laps.SetValue(3, true);
    EXPECT_EQ(laps.Value(), 1);
    laps.SetValue(3, false);
    EXPECT_EQ(laps.Value(), 0);
}

TEST_F(SmallWidgetsTest, OnlyASelectableSpringsBackWhenTheFingerSlidesOff) {
    // Both kinds shrink from 2 to 1.9 under the finger. They differ in the scale expected once the
    // finger is outside but still down.
    for (const auto& [feel, scaleOutside] :
         {std::pair{R"(ButtonAnim _enableSound="false")", 1.9f}, std::pair{"SelectableAnim", 2.0f}}) {
        SceneObject& button = Build(std::string(R"(<Object size="100" scale="2"><Button/><)") + feel + "/></Object>");
        Pointer::Press({});
        RunSeconds(0.2);
        EXPECT_FLOAT_EQ(button.LocalScale().x, 1.9f) << feel;
        Pointer::Move({400, 0});
        RunSeconds(0.2);
        EXPECT_FLOAT_EQ(button.LocalScale().x, scaleOutside) << feel;
        Pointer::Release({400, 0});
        RunSeconds(0.3);
        EXPECT_FLOAT_EQ(button.LocalScale().x, 2) << feel;

        button.GetComponent<Button>()->SetInteractable(false);
        Pointer::Press({});
        RunSeconds(0.2);
        EXPECT_FLOAT_EQ(button.LocalScale().x, 2) << feel;
        Pointer::Release({});
        // The next button is built in the same place, so this one must be gone before the pointer
        // is pressed there again.
        button.Destroy();
    }
}

// The content is four times as high as the view, which gives a handle of a quarter of the bar. The
// bar's 20 and the spacing of 10 cost the viewport 30 of its 500 while the bar is shown.
constexpr std::string_view kList = R"(
    <Object size="500 1000">
      <CusScrollRect content="Content" viewport="Viewport" m_VerticalScrollbar="Bar" m_VerticalScrollbarSpacing="10"
                     m_VerticalScrollbarVisibility="AutoHideAndExpandViewport"/>
      <Object name="Viewport" stretch="0">
        <Image raycast="true"/>
        <Object name="Content" anchor="0 1 1 1" pivot="0.5 1" size="0 4000"/>
      </Object>
      <Object name="Bar" anchor="1 0 1 1" size="20 0">
        <Scrollbar handle="Handle" vertical="true"/>
        <Object name="Handle" stretch="0"/>
      </Object>
    </Object>)";

TEST_F(SmallWidgetsTest, TheLongListsGiveLittleAtTheirEdges) {
    auto& list = *Build(kList).GetComponent<CusScrollRect>();
    RunFrames();
    Pointer::Press({});
    Pointer::Move({0, -50});
    // Measured after a first move, so that whatever the start of a drag costs is left out. The
    // list is already at its top, so pulling down another 100 moves it by just 9.9.
    const float start = list.Content()->AnchoredPosition().y;
    Pointer::Move({0, -150});
    EXPECT_NEAR(start - list.Content()->AnchoredPosition().y, 9.9f, 0.2f);
    Pointer::Release({0, -150});
    RunSeconds(1);
    EXPECT_NEAR(list.Content()->AnchoredPosition().y, 0, 0.1f);
}

TEST_F(SmallWidgetsTest, AScrollbarMovesTheListAndTakesRoomOnlyWhileItIsNeeded) {
    auto& list = *Build(kList).GetComponent<CusScrollRect>();
    Scrollbar& bar = *list.GetScrollbar(kVertical);
    RunFrames();
    EXPECT_EQ(list.Viewport().Width(), 470);
    EXPECT_FLOAT_EQ(bar.Size(), 0.25f);

    Pointer::Press({240, 400});
    // The handle is 250 high on a bar of 1000, which leaves 750 to travel. Dragging it down by 375
    // is half of that.
    Pointer::Move({240, 25});
    Pointer::Release({240, 25});
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.5f, 0.001f);

    // Now the content is lower than the view of 1000, so there is nothing to scroll.
    list.Content()->SetHeight(600);
    RunFrames();
    EXPECT_FALSE(bar.Object().IsActiveSelf());
    EXPECT_EQ(list.Viewport().Width(), 500);
}

TEST_F(SmallWidgetsTest, PagesShrinkOnShortScreens) {
    const struct {
        int height;
        float view;
        float panel;
    } cases[] = {{1440, 0.95f, 0.75f}, {1920, 0.95f, 1}, {2160, 1, 1}};
    for (const auto& one : cases) {
        // Set before the page is built and fitted. With the margin of 240 a screen of 1440 leaves
        // 1200 for a panel of 1600, hence 0.75; at 1920 there is 1680, and the panel is not
        // enlarged beyond 1.
        Screen::SetPixelSize(1080, one.height);
        SceneObject& page = Build(R"(<Object><Object size="900 1600"><FitHeight margin="240"/></Object></Object>)");
        FitScreen::FitView(page);
        EXPECT_FLOAT_EQ(page.LocalScale().x, one.view) << one.height;
        EXPECT_FLOAT_EQ(page.Child(0).LocalScale().x, one.panel) << one.height;
    }
}

TEST_F(SmallWidgetsTest, ObjectsKeepOutOfTheNotchAndTheSystemBar) {
    Screen::SetSafeInsets({.top = 64, .bottom = 30});
    SceneObject& root = Build(R"(
        <Object>
          <Object size="100"><SetSafeAreaTool mCurType="Top"/></Object>
          <Object size="100"><SetSafeAreaTool mCurType="Top" mChangeSize="true"/></Object>
          <Object size="100"><SetSafeAreaTool mCurType="Bottom"/></Object>
        </Object>)");
    RunFrames();
    // Each object starts at -50 to 50. The top inset of 64 moves the first down as a whole, but
    // lowers just the upper edge of the second, which shrinks to a height of 36. The bottom inset
    // of 30 lifts the third.
    EXPECT_EQ(root.Child(0).CanvasBounds(), (Rect{{-50, -114}, {50, -14}}));
    EXPECT_EQ(root.Child(1).CanvasBounds(), (Rect{{-50, -50}, {50, -14}}));
    EXPECT_EQ(root.Child(2).CanvasBounds(), (Rect{{-50, -20}, {50, 80}}));
}

TEST_F(SmallWidgetsTest, FlowLightsSweepInStep) {
    const std::string_view label = "<Object><Text/><TextFlowLight/></Object>";
    const Text& first = *Build(label).GetComponent<Text>();
    RunSeconds(0.5);
    // Built half a second after the first. Equal distances show that the sweep follows a common
    // clock and not the age of each label.
    const Text& second = *Build(label).GetComponent<Text>();
    RunSeconds(0.5);
    EXPECT_NEAR(first.GetMaterial()->GetFloat("_DistanceX"), 0.45f, 0.01f);
    EXPECT_EQ(second.GetMaterial()->GetFloat("_DistanceX"), first.GetMaterial()->GetFloat("_DistanceX"));
}

TEST_F(SmallWidgetsTest, TheFileBrowserHandsAPathOverAsOneArgument) {
    const TemporaryFolder folder;
    // Quotes, a semicolon and a dollar sign would be taken apart by a shell. As one entry of an
    // argument list the path has to arrive unchanged.
    const std::string file = folder.Write("a \"b\"; rm -r $x/save.db", "");
    std::vector<std::vector<std::string>> started;
    Opener::SetLauncher([&](const std::vector<std::string>& arguments) {
        started.push_back(arguments);
        return true;
    });
    FileBrowser::Open(file);
    FileBrowser::OpenInMac(file);
    // One call opens the folder that holds the file, the other passes the file itself for the
    // system to point at.
    const decltype(started) expected{{"xdg-open", folder.Path() + "/a \"b\"; rm -r $x"}, {"open", "-R", file}};
    EXPECT_EQ(started, expected);
}

}  // namespace

}  // namespace kelvario
