/*
 * Checks that the guide component runs one guide at a time, waits in real time and moves on when a
 * guide is reported complete. The component asks the helper to check each guide, and the helper
 * deletes used-up ones through the component during that check.
 */
#include "framework/guide/guide_component.h"

#include "engine/core/clocks.h"
#include "support/framework_test.h"

namespace kelvario {
namespace {

struct CountingGuide final : IGuideItem {
    int Id() const override { return 1; }
    int LimitAppearCount() const override { return 1; }
    void Init(const std::any&) override {}
    bool CheckSelf(const std::any&) override { return true; }
    void Execute() override { ++runs; }
    void OnUpdate() override { ++updates; }
    void OnDelete() override { isDeleted = true; }

    int runs = 0;
    int updates = 0;
    bool isDeleted = false;
};

// Deletes a guide that has used up its appearances, in the middle of the check.
struct TwoGuides final : GuideHelperBase {
    GuideList InitGuide() override { return {first, second}; }
    bool CheckGuide(IGuideItem& guide, const std::any& userData) override {
        // With a limit of 1, a guide passes at 0 runs and is deleted at 1. The cast holds because
        // InitGuide hands out only CountingGuide objects.
        if (static_cast<CountingGuide&>(guide).runs >= guide.LimitAppearCount()) {
            Framework::Require<GuideComponent>().DeleteGuide(&guide);
            return false;
        }
        return guide.CheckSelf(userData);
    }
    void ExecuteGuide(IGuideItem& guide) override { guide.Execute(); }
    void UnloadGuide() override {}

    // These shared pointers keep a deleted guide alive, so the test can still read isDeleted.
    std::shared_ptr<CountingGuide> first = std::make_shared<CountingGuide>();
    std::shared_ptr<CountingGuide> second = std::make_shared<CountingGuide>();
};

using GuideModuleTest = FrameworkTest;

TEST_F(GuideModuleTest, GuidesRunOneAtATimeInRealTimeAndTheNextFollowsAtOnce) {
    TwoGuides& helper = m_Host->AddComponent<TwoGuides>();
    GuideComponent& guides = m_Host->AddComponent<GuideComponent>();
    guides.customGuideHelper = helper;
    // Scaled time stands still from here, so a wait counted in it would never end.
    Time::SetScale(0);
    RunFrames();
    guides.InitGuide();
    RunSeconds(0.5);
    EXPECT_FALSE(guides.IsGuiding());
    RunSeconds(3);
    EXPECT_EQ(guides.CurrentGuide(), helper.first.get());
    EXPECT_GT(helper.first->updates, 0);
    EXPECT_EQ(helper.second->runs, 0);

    // The event is queued; RunFrames then delivers it, the check deletes first, and second runs
    // within the same call.
    Events().Fire(this, GuideCompleteEventArgs::Create());
    RunFrames();
    EXPECT_TRUE(helper.first->isDeleted);
    EXPECT_EQ(helper.second->runs, 1);
}

}  // namespace
}  // namespace kelvario
