/*
 * Builds small scenes from markup strings, runs frames over them and compares what comes out: the
 * order of life-cycle hooks, handles to destroyed objects, rectangle arithmetic, template
 * expansion and the messages for malformed input. The Probe component is both subject and witness.
 * It writes its hooks to a log kept in the run state, and the tests empty that log with TakeHooks
 * between steps. A hook comes only from running frames or from calls such as SetActive and
 * Destroy, so each expectation belongs to the steps just before it.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"
#include "support/paths.h"

namespace kelvario {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using SceneTest = EngineTest;

// Reached through RunState, so a Probe created by the markup can write here without being given a
// pointer to the test.
struct HookLog {
    std::vector<std::string> lines;
};

// Hands over the lines and leaves the log empty, so the next expectation sees just the hooks since
// this call.
std::vector<std::string> TakeHooks() {
    return std::exchange(RunState<HookLog>().lines, {});
}

// Notes each hook as the object's name and a word, for example "A start". The tests also write a
// bare <Probe/>, so none of its fields may become required.
class Probe final : public Component {
public:
    Handle<SceneObject> target;
    std::string label;
    bool destroysTarget = false;

    void Bind(Fields& fields) override {
        fields.Optional("target", target);
        KV_FIELD(fields, label);
        KV_FIELD(fields, destroysTarget);
    }

private:
    void Note(const std::string& hook) { RunState<HookLog>().lines.push_back(Object().Name() + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void Update() override {
        // The destruction comes before the note on purpose: when the target is an ancestor, the
        // rest of this Update still runs and reads Object().Name() on an object that has just been
        // destroyed.
        if (destroysTarget) {
            target->Destroy();
        }
        Note("update");
    }
};
KV_REGISTER_COMPONENT(Probe);

TEST_F(SceneTest, HooksRunInOrderAndOnlyOnActiveObjects) {
    SceneObject& a = Build(R"(<Object name="A"><Probe/><Object name="B"><Probe/></Object>
                                <Object name="C" active="false"><Probe/></Object></Object>)");
    RunFrames();
    // Hooks go in phases over the whole tree: both objects are created before either starts, and
    // both start before either updates. C is inactive from the beginning and therefore gets none,
    // not even create.
    EXPECT_THAT(TakeHooks(), ElementsAre("A create", "B create", "A start", "B start", "A update", "B update"));

    a.Find("B")->SetActive(false);
    Engine::SetPaused(true);
    // Frames that run while the engine is paused must add no "A update" to the list below.
    RunFrames();
    Engine::SetPaused(false);
    // Leaving takes focus away before it pauses, and coming back resumes before it gives focus. B,
    // switched off one line earlier, hears of neither.
    EXPECT_THAT(TakeHooks(), ElementsAre("B disable", "A blur", "A pause", "A resume", "A focus"));

    a.Destroy();
    // B has no second disable, because SetActive(false) has already given it one.
    EXPECT_THAT(TakeHooks(), ElementsAre("A disable", "A destroy", "B destroy"));
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnParent) {
    // Held as a handle and not as a reference, because the frames below destroy A and the test
    // must still be able to ask about it.
    const Handle<SceneObject> root = Build(R"(<Object name="A">
        <Object name="B"><Probe target="A" destroysTarget="true"/></Object><Object name="C"><Probe/></Object></Object>)");
    const Handle<Probe> sibling = root->Find("C")->GetComponent<Probe>();
    RunFrames();
    EXPECT_FALSE(root);
    EXPECT_FALSE(sibling);
    EXPECT_THROW(sibling->Object(), std::logic_error);
    // C comes after B, so its turn to update falls in the same frame, after its parent has been
    // destroyed, and must be skipped.
    EXPECT_THAT(TakeHooks(), testing::Not(testing::Contains("C update")));
    EXPECT_EQ(Scene::Current().ObjectCount(), 1U);
    EXPECT_THAT(Log::Errors(), ElementsAre());
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    SceneObject& page = Build(R"(<Object size="400 200" at="100 0" scale="2">
        <Object name="Fill" stretch="10 20 30 40"><Object name="Corner" anchor="top-right" at="-5 -5"/></Object>
    </Object>)");
    // The stretch margins are left, top, right and bottom: 400 - 10 - 30 = 360 and 200 - 20 - 40 =
    // 140.
    EXPECT_EQ(page.Find("Fill")->Size(), (Vec2{360, 140}));
    // In the page's own units Fill's right edge is 200 - 30 = 170 and its top is 100 - 20 = 80.
    // Corner sits 5 inside both, at (165, 75). The page's scale of 2 and its shift of 100 make
    // that 100 + 330 = 430 and 150.
    EXPECT_EQ(page.Find("Corner")->CanvasPosition(), (Vec2{430, 150}));
    page.SetWidth(600);
    // The wider page moves Fill's right edge to 300 - 30 = 270, so Corner is at 265 and on the
    // canvas at 100 + 530 = 630. No frame runs in between: positions have to follow at once.
    EXPECT_EQ(page.Find("Corner")->CanvasPosition(), (Vec2{630, 150}));
}

TEST_F(SceneTest, PiecesTakeArgumentsEditsAndChildren) {
    const TemporaryFolder content;
    content.Write("Templates/Page.template", R"xml(<Object size="10">
        <Param name="title"/><Param name="icon" default=""/>
        <Object name="Title"><Probe label="[$(title)]"/></Object>
        <Object name="Icon" if="$(icon)"/>
        <Object name="Body"><Slot/></Object></Object>)xml");
    // Has to come before Build, which looks up "Page" by name in the mounted content.
    Assets::Mount(content.Path());
    // The piece's own size replaces the template's 10. The edit names Row, which appears after it
    // and ends up inside the slot, so targets can be resolved only once the whole piece is put
    // together.
    SceneObject& page = Build(R"(<Piece from="Page" name="Shop" title="Hello" size="50">
        <Edit path="Title" at="0 7"><Probe target="Row"/></Edit>
        <Object name="Row"><Probe target="Title"/></Object></Piece>)");

    const Probe& title = *page.Find("Title")->GetComponent<Probe>();
    EXPECT_EQ(title.label, "[Hello]");
    // Label and target are read from one Probe: the edit added to the component that the template
    // had already placed on Title. The path shows that Row went into Body, where the slot was.
    EXPECT_EQ(title.target->Path(), "Shop/Body/Row");
    EXPECT_EQ(title.Object().LocalPosition().y, 7);
    EXPECT_EQ(page.Width(), 50);
    EXPECT_EQ(page.Find("Icon"), nullptr);
    // Copying Row alone leaves its reference to Title pointing at the original, since Title lies
    // outside what is copied.
    EXPECT_EQ(Instantiate(*title.target, nullptr).GetComponent<Probe>()->target, &title.Object());
}

TEST_F(SceneTest, AMalformedTemplateNamesItsLineAndLeavesNothingBehind) {
    // Each pair is an element that must fail and a part of the complaint it must cause. The second
    // case has two objects called X, so the target is ambiguous and not missing.
    const std::pair<const char*, const char*> cases[] = {
        {"<Probe target='Nowhere'/>", "no such object"},
        {"<Probe target='X'/><Object name='X'/><Object name='X'/>", "could be"},
        {"<Probe lable='typo'/>", "no field 'lable'"},
        {"<Nonsense/>", "no component"},
        {"<Object at='1 2 3'/>", "no value for 'at'"},
        {"<Piece from='Missing'/>", "does not exist"},
        {"<Object name='$(unknown)'/>", "parameter"},
        {"<Object name=unquoted/>", ""},
    };
    for (const auto& [element, complaint] : cases) {
        const std::string xml = std::string("<Object>\n") + element + "\n</Object>";
        EXPECT_THAT([&] { Build(xml); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("(text):2:"), HasSubstr(complaint))));
    }
    // Checked after the loop, so one failed build that left its half-made objects in the scene is
    // enough to break it.
    EXPECT_EQ(Scene::Current().Root().ChildCount(), 0);
}

}  // namespace
}  // namespace kelvario
