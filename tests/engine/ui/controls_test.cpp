/*
 * Drives the controls as a player would, with presses, moves and typed keys at canvas positions,
 * and compares what the controls report. Pages are built from markup centred on the origin, so the
 * points to tap follow from the sizes and positions written there. Reports are collected in one
 * list in the order they arrive. Where a layout component places the children, frames have to run
 * before the pointer is used, or the children are not yet where the tap expects them.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace kelvario {
namespace {

using testing::ElementsAre;

class ControlsTest : public EngineTest {
protected:
    // Press and release come in the same frame, so a control has to answer a tap without a frame
    // in between.
    static void Tap(Vec2 point) {
        Pointer::Press(point);
        Pointer::Release(point);
    }

    void RecordClicks(SceneObject& root) {
        // Passes true so that buttons on inactive objects are listened to as well.
        for (Button* button : root.GetComponentsInChildren<Button>(true)) {
            button->onClick.Connect({}, [this, button] { m_Reports.push_back(button->Object().Name()); });
        }
    }

    std::vector<std::string> m_Reports;
};

TEST_F(ControlsTest, ATapReachesOnlyWhatIsOnTopAndUnmasked) {
    RecordClicks(Build(R"(<Object>
        <Object name="Lifted" at="-300 0" size="100"><Canvas order="5"/><Button/></Object>
        <Object name="Covered" size="100"><Button/></Object>
        <Object name="Dimmer" size="800 100"><Image solid="true" raycast="true"/></Object>
        <Object at="0 300" size="100"><RectMask/><Object name="Masked" size="400 100"><Button/></Object></Object>
        <Object name="Ghost" size="2000"><CanvasGroup blocks-raycasts="false"/><Button/></Object>
    </Object>)"));
    // The points in turn: Lifted's canvas puts it above the Dimmer. Covered lies under the Dimmer
    // and gets nothing. At x = 150 Masked is there, but its mask ends at 50. At x = 0 Masked is
    // inside its mask. Ghost lies over all four points and must let each through.
    for (const Vec2 point : {Vec2{-300, 0}, Vec2{0, 0}, Vec2{150, 300}, Vec2{0, 300}}) {
        Tap(point);
    }
    EXPECT_THAT(m_Reports, ElementsAre("Lifted", "Masked"));
}

TEST_F(ControlsTest, AListTakesTheDragFromItsRowsAndSpringsBackAtItsEnd) {
    SceneObject& list = Build(R"(<Object size="400 200"><ScrollView content="Rows"/><RectMask/>
        <Object name="Rows" anchor="top" pivot="0.5 1" size="400 0">
            <VerticalLayout spacing="10"/><FitContent height="true"/>
            <Object name="First" size="400 200"><Button/></Object>
            <Object name="Hidden" size="400 200" active="false"/>
            <Object name="Second" size="400 200"><Button/></Object>
        </Object></Object>)");
    RecordClicks(list);
    RunFrames();
    // Two rows of 200 and one gap of 10: the inactive row takes neither height nor spacing.
    EXPECT_EQ(list.Find("Rows")->Height(), 410);

    Pointer::Press({0, -80});
    Pointer::Move({0, -50});
    // A move of 30 is enough for the list to take the pointer over, so First lets go and will not
    // report a click.
    EXPECT_FALSE(list.Find("First")->GetComponent<Button>()->IsPressed());
    Pointer::Release({0, 500});
    // The list can scroll by 410 - 200 = 210, and this drag goes far beyond that. Position 0 is
    // the bottom end, so a negative value means it is pulled past it.
    EXPECT_LT(list.GetComponent<ScrollView>()->VerticalNormalizedPosition(), -0.1f);
    RunSeconds(2);
    EXPECT_NEAR(list.GetComponent<ScrollView>()->VerticalNormalizedPosition(), 0.0f, 1e-3f);
    // Resting at the end, Second fills the view from 100 down to -100. That it alone is reported
    // also shows that the drag never clicked First.
    Tap({0, 0});
    EXPECT_THAT(m_Reports, ElementsAre("Second"));
}

TEST_F(ControlsTest, TheOldToggleGoesOffBeforeTheNewGoesOn) {
    SceneObject& bar = Build(R"(<Object name="Bar"><ToggleGroup/><GridLayout cell="100" columns="2"/>
        <Object name="A"><Toggle group="Bar" on="true"/></Object><Object name="B"><Toggle group="Bar"/></Object>
    </Object>)");
    for (Toggle* toggle : bar.GetComponentsInChildren<Toggle>()) {
        toggle->onValueChanged.Connect(
            {}, [this, toggle](bool on) { m_Reports.push_back(toggle->Object().Name() + (on ? " on" : " off")); });
    }
    RunFrames();
    // Two cells of 100 side by side put A's centre at -50 and B's at 50, so both taps hit B.
    Tap({50, 0});
    Tap({50, 0});
    // The group does not let its last toggle go off: the second tap leaves B on and reports it
    // again. The initial state of A gives no report.
    EXPECT_THAT(m_Reports, ElementsAre("A off", "B on", "B on"));
}

TEST_F(ControlsTest, TypingCountsCharactersAndEndsWithAPressElsewhere) {
    auto& field =
        *Build(R"(<Object size="400 100"><TextField label="." limit="3"/><Text/></Object>)").GetComponent<TextField>();
    field.onEndEdit.Connect({}, [this](const std::string& text) { m_Reports.push_back(text); });
    Tap({0, 0});
    // The limit of 3 counts characters and not bytes: the line break is dropped, ä, ö and ü fit,
    // and ß does not. Backspace then takes away ü as a whole.
    Keyboard::Type("ä\nöüß");
    Keyboard::Press(Keyboard::Key::Backspace);
    Tap({0, 500});
    // The tap outside has ended the edit, so these keys must not reach the field.
    Keyboard::Type("lost");
    Tap({0, 0});
    Keyboard::Type("x");
    // Escape gives up the x and reports the text as it was when this edit began.
    Keyboard::Press(Keyboard::Key::Escape);
    EXPECT_THAT(m_Reports, ElementsAre("äö", "äö"));
}

TEST_F(ControlsTest, ASliderAndADropdownTakeTheirValuesFromThePointer) {
    SceneObject& page = Build(R"(<Object>
        <Object at="0 300" size="400 100"><Slider max="10" whole-numbers="true"/></Object>
        <Object size="400 100"><Text/><Dropdown caption="." list="List" item="Item"/>
            <Object name="List" at="0 -150" size="400 200" active="false"><VerticalLayout/>
                <Object name="Item" size="400 100" active="false"><Button/><Text/></Object>
            </Object></Object></Object>)");
    // The slider reaches from -200 to 200, so 85 is at 285 / 400 = 0.7125. On a scale of 10 that
    // is 7.125, rounded to 7.
    Tap({85, 300});
    EXPECT_EQ(page.GetComponentInChildren<Slider>()->Value(), 7);

    auto& dropdown = *page.GetComponentInChildren<Dropdown>();
    dropdown.SetOptions({"Rare", "Epic"});
    Tap({0, 0});
    // Lets the opened list lay out its entries before one is tapped.
    RunFrames();
    // The list reaches from -50 to -250 and each entry is 100 high: Rare down to -150, then Epic,
    // whose middle is here.
    Tap({0, -200});
    EXPECT_EQ(dropdown.SelectedText(), "Epic");
    EXPECT_FALSE(page.Find("List")->IsActiveSelf());
}

}  // namespace
}  // namespace kelvario
