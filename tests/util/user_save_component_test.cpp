/*
 * Checks save files against outside tools, across restarts, during the takeover of old values and
 * with hostile names in the index. The tests work on real files in the data folder and mostly
 * compare what the save component returns with what lies on the disk. Where durability matters,
 * the game is restarted or killed between writing and reading, so memory cannot stand in for the
 * file.
 */
#include "util/save/user_save_component.h"

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "framework/config/launch_settings.h"
#include "framework/setting/setting_component.h"
#include "support/framework_test.h"

namespace kelvario {
namespace {

using testing::HasSubstr;

// The key "Qm7tKp2x" is also the initialisation vector.
constexpr const char* kOpenSsl =
    "openssl enc -des-cbc -provider legacy -provider default -K 516d37744b703278 -iv 516d37744b703278 -a -A";

class SaveFileTest : public FrameworkTest {
protected:
    void BeforeFramework() override { Assets::Mount(SourceFolder() + "/content"); }

    static UserSaveComponent& Save() { return UserSaveComponent::Instance(); }
    int Shell(const std::string& command) const {
        return std::system(("cd " + m_Data.Path() + "&&" + command).c_str());
    }
};

TEST_F(SaveFileTest, FilesAgreeWithGzipAndTheOpensslCommand) {
    m_Data.Write("plain", R"({"level":7,"money":1E+20,"speed":2,"name":"Zoë"})");
    // Compression comes before encryption, and the result is Base64 on a single line; the
    // component has to undo these steps in reverse.
    ASSERT_EQ(Shell(fmt::format("gzip < plain | {} > Theirs", kOpenSsl)), 0);
    Save().ReadFromFile("Theirs");
    EXPECT_EQ(Save().GetInt("level", 0, "Theirs"), 7);
    EXPECT_EQ(Save().GetDouble("money", 0, "Theirs"), 1e20);
    EXPECT_EQ(Save().GetFloat("speed", 0, "Theirs"), 2);
    EXPECT_EQ(Save().GetString("name", "", "Theirs"), "Zoë");
    // 1E+20 does not fit an int, so the caller's default comes back instead of a cut-off number.
    EXPECT_EQ(Save().GetInt("money", -1, "Theirs"), -1);

    Save().SetBool("seen", true, "Ours");
    Save().SaveAll();
    ASSERT_EQ(Shell(fmt::format("for f in Ours UserLog; do {} -d < $f | gunzip; done > plain", kOpenSsl)), 0);
    // The index names the file that was only read, the one that was written and itself, in that
    // order.
    EXPECT_EQ(Files::Read(DataFolder::PathOf("plain")),
              R"({"seen":true}{"SaveFileNames":["Theirs","Ours","UserLog"]})");
}

TEST_F(SaveFileTest, ValuesComeBackAfterARestartAndNeverReachTheLog) {
    Save().SetFloat("ratio", 0.1F, "Slot");
    Save().SetString("word", "swordfish", "Slot");
    Save().SaveAll();
    Restart();
    // The most talkative level is set before reading, so a value that the load writes to the log
    // would show up in the file.
    Log::SetLevel(Log::Level::Debug);
    Log::OpenFile(DataFolder::PathOf("log"));
    Save().ReadAll();
    EXPECT_EQ(Save().GetFloat("ratio", 0, "Slot"), 0.1F);

    LaunchSettings::Set("DesKey", "otherkey");
    EXPECT_ANY_THROW(Save().ReadFromFile("Slot"));
    // A read that fails on the wrong key must leave the values loaded earlier in place.
    EXPECT_TRUE(Save().HasKey("word", "Slot"));
    Kill();
    EXPECT_THAT(Files::Read(m_Data.Path() + "/log").value_or(""), testing::Not(HasSubstr("swordfish")));
}

TEST_F(SaveFileTest, AnOldValueIsTakenOverInItsStoredFormAndDeletedOnlyAfterTheWrite) {
    Save().SetDefaultValueHelper(std::make_unique<PreferenceValueHelper>());
    UserSaveComponent::SetLocalLong("coins", 5'000'000'000);
    UserSaveComponent::SetLocalBool("seen", true);
    UserSaveComponent::SetLocalString("word", "no number");
    EXPECT_EQ(Save().GetLong("coins", 0, "Slot"), 5'000'000'000);
    EXPECT_TRUE(Save().GetBool("seen", false, "Slot"));
    // The stored text is not a number, so the default is returned and, as checked below, the old
    // entry stays.
    EXPECT_EQ(Save().GetInt("word", 5, "Slot"), 5);
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(Preferences::HasKey("word"));

    Save().SetDefaultValueHelper(std::make_unique<SettingValueHelper>());
    Get<SettingComponent>().SetInt("level", 7);
    // Writing a file inside Slot.writing makes that name a folder, which blocks the write of the
    // slot and so the takeover.
    const std::string obstacle = m_Data.Write("Slot.writing/in the way", "");
    EXPECT_ANY_THROW(Save().GetInt("level", 0, "Slot"));
    EXPECT_TRUE(Get<SettingComponent>().HasSetting("level"));

    Files::Remove(obstacle);
    Files::Remove(Files::FolderOf(obstacle));
    EXPECT_EQ(Save().GetInt("level", 0, "Slot"), 7);
    EXPECT_FALSE(Get<SettingComponent>().HasSetting("level"));
    // No SaveAll comes before the kill, so the value must have reached the disk when it was taken
    // over.
    Kill();
    Boot();
    Save().ReadFromFile("Slot");
    EXPECT_EQ(Save().GetInt("level", 0, "Slot"), 7);
    EXPECT_TRUE(Save().HasKey("coins", "Slot"));
}

TEST_F(SaveFileTest, NamesFromTheIndexStayInsideTheDataFolder) {
    const TemporaryFolder elsewhere;
    const std::string outside = elsewhere.Write("Slot", UserSaveComponent::EncryptDES(R"({"a":1})", "Qm7tKp2x"));
    // One name is an absolute path and the other climbs out with dots. The file there is a valid
    // save, so following the absolute name would really load "a".
    const Json index{{"SaveFileNames", {outside, "../.." + outside}}};
    m_Data.Write("UserLog", UserSaveComponent::EncryptDES(index.dump(), "Qm7tKp2x"));
    Save().ReadAll();
    EXPECT_FALSE(Save().HasKey("a", outside) || Save().HasKey("a", "../.." + outside));
    EXPECT_THAT(TakeErrors(), HasSubstr("outside the data folder"));
}

}  // namespace
}  // namespace kelvario
