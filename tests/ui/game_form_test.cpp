#include "data/modules/data_ui.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "game/popup_controller.h"
#include "game/screen_links.h"
#include "support/rules_test.h"

namespace kelvario {
namespace {

using enum EnumUIForm;
using UIExtension::HasUIForm;

class GameFormTest : public RulesTest {
protected:
    void SetUp() override {
        Boot();
        // The orders 5 and 8 come back in the depth test as the offset of the form and the
        // distance of 3 to its inner canvas, which is inactive on purpose.
        UsePlainForms({ShopView, SettingView, OfflineView, ChestShopTipView, MapView},
                      R"(<Canvas order="5"/><Object name="Inner" active="false"><Canvas order="8"/></Object>)");
    }
};

TEST_F(GameFormTest, AnOpeningClosesTheOrdinaryFormsBeforeIt) {
    EXPECT_TRUE(UIExtension::IsInMainView());
    EXPECT_TRUE(UIExtension::OpenUIForm(ShopView));
    EXPECT_FALSE(UIExtension::IsInMainView());
    EXPECT_FALSE(UIExtension::OpenUIForm(ShopView));
    // The last argument, false, leaves ShopView open; a plain opening would close it.
    Open(OfflineView, false, false);
    // Opened with true, to stay, so it outlives the opening of SettingView below, which closes the
    // other two.
    Open(ChestShopTipView, true, false);
    EXPECT_FALSE(UIExtension::OpenUIForm(OfflineView));
    EXPECT_FALSE(UIExtension::OpenUIForm(None));
    EXPECT_TRUE(HasUIForm(ShopView) && HasUIForm(OfflineView));

    Open(SettingView);
    EXPECT_FALSE(HasUIForm(ShopView) || HasUIForm(OfflineView));
    EXPECT_TRUE(HasUIForm(ChestShopTipView) && HasUIForm(MainView));
    EXPECT_FALSE(HasUIForm(SettingView, "MainView"));

    // Once closed, a form is forgotten: opened again to stay, it stays.
    UIExtension::CloseUIForm(SettingView);
    Open(SettingView, true);
    Open(ShopView);
    EXPECT_TRUE(HasUIForm(SettingView));
}

TEST_F(GameFormTest, CanvasesFollowThePlaceInTheGroup) {
    GameForm& lower = Open(SettingView);
    GameForm& upper = Open(MapView, false, false);
    const Canvas& inner = *upper.Object().Find("Inner")->GetComponent<Canvas>();
    const int group = DataOf<DataUI>().GetUIData(static_cast<int>(MapView))->Group->Depth;
    // Depth is the group's depth plus the place in the group, times 100, plus the canvas's own
    // order of 5. Here the form is second, above SettingView.
    EXPECT_EQ(upper.Depth(), (group + 2) * 100 + 5);
    EXPECT_EQ(inner.SortingOrder(), upper.Depth() + 3);

    lower.Close();
    // A repeated close must do no harm: the upper form moves down by a single place, which is 100.
    lower.Close();
    EXPECT_EQ(upper.Depth(), (group + 1) * 100 + 5);
    EXPECT_EQ(inner.SortingOrder(), upper.Depth() + 3);
}

TEST_F(GameFormTest, AFadingFormStaysOpenUntilItIsGoneAndComesBackWhole) {
    GameForm& form = Open(SettingView);
    const CanvasGroup& group = *form.Object().GetComponent<CanvasGroup>();
    // Closing with false fades the form out. It counts as open meanwhile: half transparent after
    // 0.15 seconds, gone by 0.35.
    form.Close(false);
    Game().Wait(0.15);
    EXPECT_TRUE(HasUIForm(SettingView));
    EXPECT_NEAR(group.Alpha(), 0.5, 0.1);
    Game().Wait(0.2);
    EXPECT_FALSE(HasUIForm(SettingView));
    // A new opening must start at full alpha, not at what the fade left behind.
    EXPECT_EQ(Open(SettingView).Object().GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(GameFormTest, SubscriptionsEndWithTheForm) {
    auto& form = dynamic_cast<GameFormEx&>(Open(SettingView));
    int heard = 0;
    const auto count = [&heard] { ++heard; };
    form.Subscribe<LackOfBullionEventArgs>(&form, count);
    EXPECT_ANY_THROW(form.Subscribe<LackOfBullionEventArgs>(&form, count));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Subscribe duplicate handler:"));
    Raise<LackOfBullionEventArgs>();
    // Opening another form closes SettingView, so the second event finds no listener. The count of
    // 1 also shows that the refused duplicate was not added.
    Open(ShopView);
    Raise<LackOfBullionEventArgs>();
    EXPECT_EQ(heard, 1);
}

TEST_F(GameFormTest, PopupsOpenOneAtATimeAndOnlyOverTheBareMainView) {
    const auto onceOpen = [](EnumUIForm form) {
        // The flag lives inside the returned callable, hence mutable. The first call clears it and
        // opens the form; later calls return false, so each popup comes up only once.
        return [form, isDue = true]() mutable { return std::exchange(isDue, false) && UIExtension::OpenUIForm(form); };
    };
    Open(ShopView);
    // Bound first but shown second: the order of popups does not follow the order of binding.
    Screens().CheckGoldGunPopup.Bind({}, onceOpen(MapView));
    Screens().CheckAlpacaPopup.Bind({}, onceOpen(SettingView));
    Game().Wait(3);
    EXPECT_TRUE(HasUIForm(ShopView));

    // Closing a form leaves the main view bare, which is what lets the next popup through.
    UIExtension::CloseUIForm(ShopView);
    Game().Wait(0.2);
    EXPECT_TRUE(HasUIForm(SettingView));
    EXPECT_FALSE(HasUIForm(MapView));
    UIExtension::CloseUIForm(SettingView);
    Game().Wait(0.2);
    EXPECT_TRUE(HasUIForm(MapView));
}

}  // namespace
}  // namespace kelvario
