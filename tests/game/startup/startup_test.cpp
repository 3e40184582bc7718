/*
 * Takes the game from launch to the main view and checks what a start sets up, what it keeps from
 * the run before and which damaged assets it survives. The fixture does not boot by itself: Launch
 * stops before the first frame, and that gap is where a test replaces assets or changes the mode
 * before anything is loaded. Damage to optional content is only logged, while a missing essential
 * must end the game with a message.
 */
#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/product.h"
#include "engine/engine.h"
#include "framework/base/base_component.h"
#include "framework/base/framework.h"
#include "framework/procedure/procedure_component.h"
#include "game/startup/build_info_data_component.h"
#include "game/startup/procedures.h"
#include "support/rules_test.h"
#include "util/loading/sprite_loader.h"
#include "util/sound/sound_extension.h"

namespace kelvario {
namespace {

using testing::HasSubstr;

class StartupTest : public RulesTest {
protected:
    bool IsLoadingShown() { return Game().TextOf("LoadingText").starts_with("Loading"); }

    // A proper end is a requested quit with a non-zero exit code and a message naming what failed.
    // The errors logged on the way are taken without checking their text.
    void ExpectAbort(const std::string& about) {
        Game().WaitFor("the end", [] { return Engine::RequestedQuit().has_value(); });
        EXPECT_NE(Engine::RequestedQuit()->exitCode, 0);
        EXPECT_THAT(Engine::RequestedQuit()->message, HasSubstr(about));
        TakeErrors();
    }
};

TEST_F(StartupTest, TheFirstStartWaitsForTheIntroAndLaterOnesDoNot) {
    Launch().WaitFor("the loading view", [this] { return IsLoadingShown(); });
    Game().Until("MainView");
    EXPECT_TRUE(GameComponentCenter::Procedure->IsCurrent<ProcedureMain>());
    // The main view is already up, but income starts to count only when the intro is over. After
    // the reboot there is no such wait.
    EXPECT_FALSE(Player().IsCalculatingIncome());
    EXPECT_EQ(Store().GetString("AppVersionCode"), Product::kVersion);
    EXPECT_FALSE(GameComponentCenter::BuildInfoData->BuildInfo().value().CheckVersionUrl.empty());

    Game().WaitFor("the intro's end", [] { return Player().IsCalculatingIncome(); });
    EXPECT_FALSE(IsLoadingShown());
    // Only the music is turned down, so after the restart 0.25 against 1 shows that the volume is
    // saved, and for each group on its own.
    SoundExtension::SetVolume(SoundExtension::MUSIC, 0.25F);

    Reboot();
    EXPECT_TRUE(Player().IsCalculatingIncome());
    EXPECT_FALSE(IsLoadingShown());
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(SoundExtension::MUSIC), 0.25F);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(SoundExtension::SOUND), 1);
    EXPECT_TRUE(SpriteLoader::GetSprite("Animation", "Emoji_1"));
}

TEST_F(StartupTest, OffersOfflineEarningsAtLaunch) {
    Boot().Wait(2);
    // An hour away is long enough for earnings to be offered, without any action by the player.
    Reboot(3600);
    Game().Until("OfflineView", 2);
}

TEST_F(StartupTest, StartsFromThePackageInEditorModeAndWithoutTheService) {
    m_Options.service = LaunchOptions::kNoService;
    Launch();
    // Set before the first frame, where the start picks its path; one frame later it is already
    // preloading. The component comes from the framework because GameComponentCenter is still
    // empty at this point.
    Framework::Require<BaseComponent>().SetEditorResourceMode(true);
    Game().RunFrame();
    EXPECT_TRUE(GameComponentCenter::Procedure->IsCurrent<ProcedurePreload>());
    Game().Until("MainView");
}

TEST_F(StartupTest, GoesOnWithoutTextSettingsOrAPicture) {
    Launch();
    ReplaceAsset("Res/Fonts/TextSettings.xml", "<damaged");
    ReplaceAsset("Res/Pics/Animation/emojis.sprites", "damaged");
    ReplaceAsset("Res/Map1/MapBg.template", "<damaged");
    Game().Until("MainView");
    Game().Wait(1);
    // A picture from the same folder as the damaged sprites must still load.
    EXPECT_TRUE(SpriteLoader::GetSprite("Animation", "GuideArrow"));
    EXPECT_THAT(TakeErrors(), HasSubstr("LoadAssetFailureCallback:"));
}

TEST_F(StartupTest, EndsWithAMessageWithoutItsConfiguration) {
    Launch();
    ReplaceAsset("Configs/DefaultConfig.txt", "no entry at all");
    ExpectAbort("DefaultConfig");
}

TEST_F(StartupTest, EndsWithAMessageWithoutAPackagedTable) {
    Launch();
    // The table is damaged for every user group, so the start fails whichever group the player
    // belongs to.
    for (int group = 0; group < kUserGroupCount; ++group) {
        ReplaceAsset(fmt::format("DataTables/Bytes/Group{}/Tools.bytes", group), "\xff\xff");
    }
    ExpectAbort("Tools");
}

TEST_F(StartupTest, EndsWithAMessageWithoutTheMainScreen) {
    Launch();
    // Unlike the map background, which the game can do without, the main view has nothing to
    // replace it.
    ReplaceAsset("Templates/UI/MainView/MainView.template", "<damaged");
    ExpectAbort("main screen");
}

}  // namespace
}  // namespace kelvario
