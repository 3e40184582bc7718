/*
 * Works the settings page, the profile and the debug panel through taps and typed text, then
 * checks the player data, tracked events, logged errors and the outgoing mail link. SettingsTest
 * boots the game itself, while the map tests of the debug panel build on ScreenTest. Restarts are
 * used where a value has to come back from disk. The last test also edits the configuration in the
 * data folder before its restart, so that the new start reads it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "data/modules/data_collection.h"
#include "data/player/user_game_data_component.h"
#include "data/remote/user_info_cache.h"
#include "engine/engine.h"
#include "engine/platform/opener.h"
#include "framework/ui/ui_events.h"
#include "support/paths.h"
#include "support/rules_test.h"
#include "support/screen_test.h"

namespace kelvario {
namespace {

using testing::HasSubstr;

class SettingsTest : public RulesTest {
protected:
    void SetUp() override { Boot().Wait(1); }

    // The tap comes first so that the field takes the typing. The text becomes part of a script
    // whose steps are parted by line breaks, so it must not contain one.
    void Enter(const std::string& field, const std::string& text) { Play("tap " + field + "\ntype " + text); }
};

TEST_F(SettingsTest, TheSwitchesSurviveARestart) {
    Play("tap Settings\nuntil-target Music\nwait 0.5\ntap Music\ntap Close\nexpect-closed SettingView");
    Reboot();
    EXPECT_FALSE(Player().IsMusicOn());
    // Sound was never touched, so it shows that the two switches are stored separately.
    EXPECT_TRUE(Player().IsSoundOn());
    Play("tap Settings\nuntil-target Music\nwait 0.5\ntap Music");
    EXPECT_TRUE(Player().IsMusicOn());
}

TEST_F(SettingsTest, AUserIdCannotAddFieldsToTheFeedbackMail) {
    // The characters &, = and # have a meaning of their own in a link, so the id must arrive
    // encoded as %26, %3D and %23.
    UserInfoCache::Instance().ReloadUser(UserInfo{.user_id = "a_b&bcc=c#d"});
    std::vector<std::string> started;
    // Records the arguments in place of launching a mail program.
    Opener::SetLauncher([&](const std::vector<std::string>& arguments) {
        started = arguments;
        return true;
    });
    Play("tap Settings\nuntil-target Feedback\nwait 0.5\nexpect-text SettingView User id: b&bcc\ntap Feedback");
    ASSERT_EQ(started.size(), 2U);
    // The whole link has to match, and neither part may contain & or #, so a raw & from the id
    // would break the pattern as an extra field.
    EXPECT_THAT(started[1], testing::MatchesRegex("mailto:[^?]+\\?subject=[^&#]+&body=[^&#]+"));
    EXPECT_THAT(started[1], HasSubstr("a_b%26bcc%3Dc%23d"));
}

TEST_F(SettingsTest, ANameIsCutToThirteenCharactersAndDrawnLiterally) {
    Play("tap Settings\nuntil-target Edit\nwait 0.5\ntap Edit\nuntil UserInfoView\nwait 0.5");
    // The tag has 9 characters and the four letters after it make 13. Those letters take two bytes
    // each in UTF-8, so a cut by bytes would end too early.
    Enter("NameField", "<size=99>ÄÖÜß and more");
    // An empty entry keeps the earlier name and is not reported, hence the single change_name
    // below.
    Enter("NameField", "");
    Play("tap Ok\nwait 0.1\ntap Settings\nuntil SettingView\nwait 0.5");
    EXPECT_EQ(Game().TextOf("Profile/Name"), "<size=99>ÄÖÜß");
    EXPECT_THAT(TrackedNames(), testing::Contains("change_name").Times(1));
}

TEST_F(SettingsTest, OnlyAnAvatarThatWasWonCanBePicked) {
    Open(EnumUIForm::UserInfoView);
    // The second tap on the same avatar must not report another change, and the locked one shows a
    // tip and leaves avatar 2 in place.
    Play("wait 0.5\ntap Cell[2]\ntap Cell[2]\ntap Cell[5]\nwait 0.3\nexpect-text ShowTip Complete Story 2 to unlock");
    EXPECT_EQ(Player().GetCurAvatarId(), 2);
    EXPECT_THAT(TrackedNames(), testing::Contains("change_avatar").Times(1));
}

TEST_F(SettingsTest, TheDebugPanelIgnoresWhatWouldSpoilTheSave) {
    Open(EnumUIForm::DebugView);
    // The exact comparisons below need a balance that does not move in between.
    Play("wait 0.5\ntap Pause");
    const double money = Player().CurrentMoney();
    for (const char* text : {"nan", "inf", "-inf", "lots"}) {
        Enter("Wallet/Money/Input", text);
    }
    EXPECT_EQ(Player().CurrentMoney(), money);
    // Added up, the two would pass the largest double, about 1.8e308, and turn infinite; the
    // balance has to stay at 1e308.
    Enter("Wallet/Money/Input", "1e308");
    Enter("Wallet/Money/Input", "1e308");
    EXPECT_EQ(Player().CurrentMoney(), 1e308);

    Enter("Group/Number/Input", "4");
    Play("tap Group/Ok");
    Enter("One/Input", "999;1");
    EXPECT_FALSE(Engine::RequestedQuit());
    EXPECT_FALSE(Player().IsCollectionCollected(999));
    EXPECT_THAT(TakeErrors(), HasSubstr("no user group 4"));
}

TEST_F(SettingsTest, TheOneCardInputWantsTheIdOfACardAndALevel) {
    const int card = DataOf<DataCollection>().Rows().front()->Id;
    Open(EnumUIForm::DebugView);
    Play("wait 0.5");
    // A third part makes the entry neither applied nor reported as an error.
    Enter("One/Input", fmt::format("{};3;1", card));
    EXPECT_EQ(TakeErrors(), "");
    EXPECT_NE(Player().GetCollectionLevel(card), 3);
    // In turn: an id without a card, an id that is no number, and a level that is no number.
    for (const std::string& text : {std::string("999;3"), std::string("x;3"), fmt::format("{};x", card)}) {
        Enter("One/Input", text);
        EXPECT_THAT(TakeErrors(), HasSubstr("wrong format!")) << text;
    }
    Enter("One/Input", fmt::format("{};3", card));
    // Empty again because the reads in the loop have already taken the earlier errors out.
    EXPECT_EQ(TakeErrors(), "");
    EXPECT_EQ(Player().GetCollectionLevel(card), 3);
}

using DebugPanelTest = ScreenTest;

TEST_F(DebugPanelTest, ItReloadsTheTablesAndChangesTheMap) {
    const double rate = Player().CurrentIdleMoneyCache();
    // Without this, a rate lost in the reload could pass as 0 equal to 0.
    ASSERT_GT(rate, 0);
    Open(EnumUIForm::DebugView);
    Play("wait 0.5\ntap Reload\nwait 1");
    EXPECT_EQ(Player().CurrentIdleMoneyCache(), rate);
    Play("tap Map/Number/Input\ntype 3");
    Play("tap Map/Ok\nuntil MapChangedView\nwait 6\nexpect-closed MapChangedView");
    EXPECT_EQ(Player().CurrentMapId(), 3);
}

TEST_F(DebugPanelTest, InTheEventWorldItLeavesTheMapAlone) {
    ChangeWorld(10001);
    ASSERT_TRUE(Player().IsInEvent());
    const int map = Player().CurrentMapId();
    Open(EnumUIForm::DebugView);
    // Listening starts once the debug page is open, so the list stays empty only if the Ok button
    // opens no further page.
    const auto opened = Listen<OpenUIFormSuccessEventArgs>();
    Play("wait 0.5\ntap Map/Number/Input\ntype 1\ntap Map/Ok\nwait 1\nexpect-open DebugView");
    EXPECT_THAT(*opened, testing::IsEmpty());
    EXPECT_EQ(Player().CurrentMapId(), map);
}

// The way that the README gives a developer.
TEST_F(SettingsTest, ADeveloperReachesTheDebugPanelThroughTheServicesConfiguration) {
    Play("tap Settings\nuntil-target Close\nwait 0.5");
    const std::string info = Game().TextOf("SettingView/Info");
    // The label is 9 characters long. Everything after it is taken, so the id has to be the last
    // thing in the text.
    const std::string shortId = info.substr(info.find("User id: ") + 9);
    Play("tap Close\nwait 0.5\nrepeat 10 tap Battery\nexpect-no-target Debug");

    std::ifstream packaged(SourceFolder() + "/content/RemoteData/local_config_Kelvario.json");
    std::stringstream text;
    text << packaged.rdbuf();
    std::string config = text.str();
    const std::size_t vips = config.find("\"vips\": []");
    ASSERT_NE(vips, std::string::npos);
    // An offset of 9 lands between the two brackets, so the id becomes the only entry of the list.
    config.insert(vips + 9, "\"" + shortId + "\"");
    // The stream below does not create folders, so the folder must exist first.
    std::filesystem::create_directories(m_DataFolder.Path() + "/service");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // restart reads it.
    std::ofstream(m_DataFolder.Path() + "/service/remote_config.json") << config;
    Reboot();
    // Being listed is not enough: the button appears only after the ten taps, which did nothing
    // before.
    Play("wait 1\nexpect-no-target Debug\nrepeat 10 tap Battery\ntap Debug\nuntil DebugView\nwait 0.5");
    Play("tap Pause\nexpect-text Pause Continue\ntap DebugView/Close\nwait 0.5\nexpect-closed DebugView");
    EXPECT_TRUE(Player().IsPause);
}

}  // namespace
}  // namespace kelvario
