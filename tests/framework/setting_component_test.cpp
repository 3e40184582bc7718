/*
 * Checks that settings are stored as text in the preferences, survive restarts, and are migrated
 * from the older Settings.dat file. Each test prepares the legacy file if it needs one, boots the
 * framework, and compares the logged events, which tell whether a migration ran and which store is
 * live. If the migration cannot copy the values, the file itself serves as the store. Failed reads
 * and writes are reported through the same event logger.
 */
#include "framework/setting/setting_component.h"

#include <cfloat>
#include <cstdlib>
#include <locale>

#include "engine/core/files.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "framework/setting/default_setting_helper.h"
#include "framework/setting/list_model.h"
#include "support/framework_test.h"

namespace kelvario {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingStoreTest : public FrameworkTest {
protected:
    // Left empty so that a test can write the legacy file or change the locale before it calls
    // Boot.
    void SetUp() override {}

    void BeforeFramework() override {
        // Clearing here leaves only the events of the latest boot, which is what the expectations
        // after Restart rely on.
        events.clear();
        SettingComponent::SetEventLogger([this](const std::string& name, const auto& parameters) {
            events.push_back(name);
            for (const auto& [key, value] : parameters) {
                // Only values are kept, so an empty one shows as a trailing bar, as in
                // migrate_data|new_user|.
                events.back() += "|" + value;
            }
        });
    }

    static SettingComponent& Setting() { return Get<SettingComponent>(); }
    std::string WriteLegacy(const std::string& bytes) const { return m_Data.Write("Settings.dat", bytes); }

    std::vector<std::string> events;
};

// Makes German, with its decimal comma, the locale of the process. It is compiled here, as few machines have it.
class GermanLocale {
public:
    GermanLocale() {
        EXPECT_EQ(std::system(("localedef -i de_DE -f ISO-8859-1 " + m_Folder.Path() + "/de_DE").c_str()), 0);
        // LOCPATH is needed only while the locale is loaded by name, so it is unset again straight
        // afterwards.
        setenv("LOCPATH", m_Folder.Path().c_str(), 1);
        std::locale::global(std::locale("de_DE"));
        unsetenv("LOCPATH");
        // Proves that the decimal comma is in force; without it the test below would pass without
        // testing anything.
        EXPECT_EQ(std::to_string(0.5), "0,500000");
    }
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    ~GermanLocale() { std::locale::global(std::locale::classic()); }

private:
    TemporaryFolder m_Folder;
};

TEST_F(SettingStoreTest, TypedValuesSurviveARestartUnderAGermanLocale) {
    const GermanLocale german;
    Boot();
    EXPECT_THAT(events, ElementsAre("migrate_data|new_user|", "user_local_data|PlayerPrefs"));
    // The texts carry at most 15 significant digits: 0.1 + 0.2 is 0.30000000000000004 as a double
    // but is stored as 0.3.
    const std::vector<std::pair<double, std::string>> doubles{{0.1 + 0.2, "0.3"},
                                                              {123456789.123456789, "123456789.123457"},
                                                              {1.2345678901234567e20, "1.23456789012346E+20"},
                                                              {DBL_MAX, "1.79769313486232E+308"},
                                                              {INFINITY, "Infinity"}};
    for (const auto& [value, text] : doubles) {
        // The expected text doubles as the key, so the loop after the restart needs no second
        // table.
        Setting().SetDouble(text, value);
    }
    Setting().SetBool("bool", true);
    // This lies beyond the 32-bit range, so a value cut to an int would show.
    Setting().SetLong("long", -5'000'000'000);
    Setting().SetFloat("float", 0.1F);
    Setting().SetObject("list", ListModel<int>({3, 7, 9}));

    Restart();
    EXPECT_THAT(events, ElementsAre("user_local_data|PlayerPrefs"));
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(Preferences::GetString(text), text);
        // Compared as floats, since 15 digits do not bring back every bit of a double.
        EXPECT_FLOAT_EQ(static_cast<float>(Setting().GetDouble(text, 0)), static_cast<float>(value));
    }
    EXPECT_TRUE(Setting().GetBool("bool", false));
    EXPECT_EQ(Setting().GetLong("long", 0), -5'000'000'000);
    // Widened to double, 0.1F is about 0.100000001490116, so this text shows that floats are
    // written at their own precision.
    EXPECT_EQ(Preferences::GetString("float"), "0.1");
    EXPECT_EQ(Preferences::GetString("list"), R"({"model":[3,7,9]})");
    EXPECT_THAT(Setting().GetObject("list", ListModel<int>()).model, ElementsAre(3, 7, 9));
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(SettingStoreTest, AFailureIsReportedAndAnsweredWithTheDefault) {
    Boot();
    events.clear();
    Setting().SetString("word", "True");
    EXPECT_FALSE(Setting().GetBool("word", false));
    EXPECT_THAT(Setting().GetObject("word", ListModel<int>({1})).model, ElementsAre(1));
    // A missing key with a given default is no failure and logs nothing. Without one, GetInt logs
    // an error and answers 0, while GetLong throws.
    EXPECT_EQ(Setting().GetInt("missing", 7), 7);
    EXPECT_EQ(Setting().GetInt("missing"), 0);
    Setting().SetInt("", 1);
    EXPECT_THAT(events, ElementsAre("local_data_error|load|Key:word_Value:False", HasSubstr("load|Key:word_Value:"),
                                    "local_data_error|load|Key:missing_Value:0", "local_data_error|set|Key:_Value:1"));
    EXPECT_THAT(TakeErrors(), HasSubstr("[MigrateData] Type:set Reason:Key:_Value:1\nSetting name is invalid."));
    EXPECT_THROW(Setting().GetLong("missing"), std::runtime_error);
}

TEST_F(SettingStoreTest, AHandMadeLegacyFileMigrates) {
    // The s suffix keeps the zero bytes inside the string. The escape \003 uses all three octal
    // digits, so the 1 after it remains a character of 1.5.
    WriteLegacy("GFS\0\2\1A\0031.5\1B\0"s);
    Boot();
    EXPECT_THAT(events, ElementsAre("migrate_data|start_migrate_data|", "migrate_data|migrate_data_successful|",
                                    "user_local_data|PlayerPrefs"));
    Kill();
    Boot();
    // The second boot logs no migration, although the test never called Save: the first one had
    // already stored its result.
    EXPECT_THAT(events, ElementsAre("user_local_data|PlayerPrefs"));
    EXPECT_EQ(Setting().GetDouble("A", 0), 1.5);
    EXPECT_FALSE(Setting().HasSetting("B"));
}

TEST_F(SettingStoreTest, ALateMigrationKeepsTheProgressMadeSince) {
    Boot();
    // Makes the next boot try the migration again. It is set once for all the restarts below, so a
    // failed attempt must leave it unset.
    SettingComponent::SetIsSavedDataInPreferences(false);
    for (const std::string& damaged :
         {"GFX\0\0"s, "GF"s, "GFS\1\0"s, "GFS\0\1\1A\xff\xff\xff\xff\7"s, "GFS\0\2\1A\0\1A\0"s}) {
        WriteLegacy(damaged);
        Restart();
        EXPECT_THAT(events, ElementsAre(HasSubstr("deserialize_default_data_failed"), "user_local_data|PlayerPrefs"));
    }
    Setting().SetInt("Money", 900);
    // Money is already in the preferences and keeps its 900 over the file's 5; Fans is absent
    // there and takes the file's 6.
    WriteLegacy(DefaultSettingSerializer::Serialize({{"Money", "5"}, {"Fans", "6"}}));
    Restart();
    EXPECT_EQ(Setting().GetInt("Money", 0), 900);
    EXPECT_EQ(Setting().GetInt("Fans", 0), 6);
}

TEST_F(SettingStoreTest, AfterAFailedCopyTheLegacyFileIsLiveAndAFailedSaveLeavesItWhole) {
    // The empty name cannot be copied into the preferences, so the migration fails although the
    // file itself is readable.
    const std::string path = WriteLegacy(DefaultSettingSerializer::Serialize({{"", "nameless"}, {"Money", "5"}}));
    Boot();
    EXPECT_THAT(events, ElementsAre("migrate_data|start_migrate_data|", "migrate_data|migrate_data_failed|can't find ",
                                    "user_local_data|PersistentData"));
    Setting().SetInt("Money", 6);
    Setting().Save();

    // Creates a folder where the save wants to write Settings.dat.writing, so the save of 7 fails
    // and the file keeps the 6 saved before.
    m_Data.Write("Settings.dat.writing/in the way", "");
    Setting().SetInt("Money", 7);
    Setting().Save();
    EXPECT_THAT(events.back(), HasSubstr("local_data_error|save|"));
    EXPECT_EQ(DefaultSettingSerializer::Deserialize(Files::Read(path).value()).at("Money"), "6");
}

}  // namespace
}  // namespace kelvario
