/*
 * Checks when forms open, cover, pause and close, and how a routine can await an opening. The form
 * used here writes each hook it receives to a journal held in the run's state, so a test can
 * compare the exact order across several forms. Open writes a template named after the form and
 * requests it; the form appears only once frames have run. The last test goes through the awaiting
 * helper with openings that succeed, are refused or fail.
 */
#include "framework/ui/ui_component.h"

#include "engine/core/run_state.h"
#include "support/framework_test.h"
#include "util/loading/awaitable_extension.h"

namespace kelvario {
namespace {

using testing::HasSubstr;

// Notes its hooks in the run's journal. User data, if any, is an action to run as it opens.
class NotingForm final : public UIFormLogic {
public:
    using Action = std::function<void(NotingForm&)>;

private:
    void Note(const char* hook) const { RunState<std::string>() += Object().Name() + ":" + hook + " "; }

    void OnInit(const std::any&) override { Note("init"); }
    void OnStart() override { Note("start"); }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnOpen(const std::any& userData) override {
        UIFormLogic::OnOpen(userData);
        Note("open");
        if (userData.has_value()) {
            // The cast needs exactly an Action, so a caller must wrap its lambda in one before
            // passing it as user data.
            std::any_cast<Action>(userData)(*this);
        }
    }
    void OnClose(bool isShutdown, const std::any& userData) override {
        UIFormLogic::OnClose(isShutdown, userData);
        Note("close");
    }
};

// Open's template names this class as a tag, which relies on the registration.
KV_REGISTER_COMPONENT(NotingForm);

class FormModuleTest : public FrameworkTest {
protected:
    void AfterFramework() override { UI().AddUIGroup("Popup", 2); }

    static UIComponent& UI() { return Get<UIComponent>(); }
    // Empties the journal as it reads it, so each check sees only the hooks since the last one.
    static std::string TakeJournal() { return std::exchange(RunState<std::string>(), ""); }

    int Open(const std::string& name, bool pauseCovered = false, std::any userData = {}) {
        const std::string asset = AddAsset(name + ".template", "<Object name='" + name + "'><NotingForm/></Object>");
        return UI().OpenUIForm(asset, "Popup", 0, pauseCovered, std::move(userData));
    }
};

TEST_F(FormModuleTest, AFormOpensInALaterFrameAlsoFromThePool) {
    const int first = Open("A");
    EXPECT_TRUE(UI().IsLoadingAnyUIForm());
    RunFrames();
    UI().CloseUIForm(first);
    const int second = Open("A");
    // Even a pooled form is not open within the call. The journal below shows that it gets open
    // again, but neither init nor start.
    EXPECT_FALSE(UI().HasUIForm(second));
    EXPECT_EQ(TakeJournal(), "A:init A:open A:start A:close ");
    RunFrames();
    EXPECT_EQ(TakeJournal(), "A:open ");
    EXPECT_FALSE(UI().HasUIForm(first));
    EXPECT_TRUE(UI().GetUIForm(second)->Object().IsActiveSelf());
}

TEST_F(FormModuleTest, TheTopFormCoversAndMayPauseThoseBelow) {
    const int lower = Open("A");
    RunFrames();
    const int upper = Open("B", true);
    RunFrames();
    // The group holds two forms, and the newest is the top one at depth 2.
    EXPECT_EQ(UI().GetUIForm(upper)->DepthInUIGroup(), 2);
    EXPECT_FALSE(UI().GetUIForm(lower)->Logic()->Visible());
    UI().CloseUIForm(upper);
    EXPECT_TRUE(UI().GetUIForm(lower)->Logic()->Visible());
    // B opens before A is covered, and A is revealed only after B has closed. A is hidden
    // meanwhile but never closed.
    EXPECT_EQ(TakeJournal(), "A:init A:open A:start B:init B:open A:cover B:start B:close A:reveal ");
}

TEST_F(FormModuleTest, AFormMayCloseItselfAsItOpensAndIsReportedInOrder) {
    std::string reports;
    Events().Subscribe<OpenUIFormSuccessEventArgs>(this, [&] { reports += "opened "; });
    Events().Subscribe<CloseUIFormCompleteEventArgs>(this, [&] { reports += "closed "; });
    // Closing from inside OnOpen must not overtake the success event: listeners still hear opened
    // before closed.
    Open("A", false, NotingForm::Action([](NotingForm& form) { UI().CloseUIForm(*form.UIForm()); }));
    RunFrames(2);
    EXPECT_EQ(reports, "opened closed ");
    EXPECT_TRUE(UI().GetAllLoadedUIForms().empty());
    EXPECT_EQ(TakeErrors(), "");
}

// The ids are taken by value because the routine outlives the caller's temporary list once it
// suspends. The string behind outcome must outlive the routine.
Routine OpenInTurn(std::vector<int> ids, std::string* outcome) {
    for (const int id : ids) {
        try {
            const Handle<UIForm> form = co_await AwaitableExtension::AwaitOpenUIForm(id);
            *outcome += form->Object().Name() + " ";
        } catch (const FrameworkError&) {
            *outcome += "failed ";
        }
    }
}

TEST_F(FormModuleTest, AnAwaitedOpeningAlwaysEndsAndMayStartTheNext) {
    enum { kGood, kRefused, kMissing, kWithoutLogic };
    AwaitableExtension::SetFormOpener([this](int id, const std::any&) -> std::optional<int> {
        // Both ids get a real request that fails later, one for want of the asset and one for want
        // of form logic. kRefused yields no serial id at all.
        if (id == kMissing || id == kWithoutLogic) {
            return UI().OpenUIForm(id == kMissing ? "nowhere" : AddAsset("Bare.template", "<Object/>"), "Popup");
        }
        return id == kGood ? std::optional(Open("A")) : std::nullopt;
    });
    std::string outcome;
    StartRoutine({}, OpenInTurn({kGood, kGood, kRefused, kMissing, kWithoutLogic, kGood}, &outcome));
    RunFrames(20);
    EXPECT_EQ(outcome, "A A failed failed failed A ");
    // Failed openings must not leave a form counted as still loading.
    EXPECT_FALSE(UI().IsLoadingAnyUIForm());
    EXPECT_THAT(TakeErrors(), HasSubstr("no form logic"));
}

}  // namespace
}  // namespace kelvario
