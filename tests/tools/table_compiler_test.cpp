/*
 * Compiles copies of the game's tables and checks both that broken rules are reported and that
 * sound data holds its promises. Each test gets a fresh copy of the sources, filled before it
 * runs, so the real ones are only ever read. One test spoils a single spot at a time and looks for
 * the message; the others read the unspoiled copy, to replay a purchase plan against its time and
 * to count the bonus and task kinds in use.
 */
#include <gmock/gmock.h>
#include <set>
#include "content/content_build.h"
#include "content/steps.h"
#include "content/tables/table_sources.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "support/paths.h"

namespace kelvario {
namespace {

using testing::HasSubstr;

// The real table sources in a folder of their own, so that a test can spoil one.
class TableCompilerTest : public testing::Test {
protected:
    // Reads from the source tree and not from the copy, so the text is unspoiled whatever a test
    // has written before.
    static std::string Original(const std::string& path) {
        return Files::Read(SourceFolder() + "/content/" + path).value();
    }

    void SetUp() override {
        for (const std::string& path : Files::List(SourceFolder() + "/content")) {
            // The maps' map.xml files are needed besides the tables, because two of the broken
            // rules are about item ids in them.
            if (path.starts_with("Tables/") || path.starts_with("RemoteData/") || path.starts_with("Configs/") ||
                path.ends_with("/map.xml")) {
                m_Sources.Write(path, Original(path));
            }
        }
    }

    ContentBuild Build() const { return {m_Sources.Path(), m_Output.Path()}; }

    // Spoils the first occurrence of the text in one file, compiles, and returns all errors joined
    // by line breaks. The text must occur in the file: if it does not, find gives npos and replace
    // throws std::out_of_range, which fails the test.
    std::string FaultsWith(const std::string& path, std::string_view text, std::string_view replacement) {
        std::string source = Original(path);
        source.replace(source.find(text), text.size(), replacement);
        m_Sources.Write(path, source);
        // The errors are kept in the build, so each call makes its own and none carry over from
        // the case before.
        ContentBuild build = Build();
        try {
            CompileTables(build);
        } catch (const ContentError& error) {
            // Some faults are collected in the build and others end the compilation by a throw.
            // Adding the thrown one to the list lets a case look for its message without knowing
            // which kind it is.
            build.Fail(error.what());
        }
        // Puts the file back, since the cases share one folder and the next may spoil another
        // file.
        m_Sources.Write(path, Original(path));
        return Strings::Join(build.Errors(), "\n");
    }

    TemporaryFolder m_Sources;
    TemporaryFolder m_Output;
};

TEST_F(TableCompilerTest, ABrokenRuleIsNamedWithItsFile) {
    struct Case {
        std::string path;
        std::string_view text;
        std::string_view replacement;
        std::string_view fault;
    };
    // Many replacements only lengthen the text, which puts characters in front of the value that
    // follows: chests=" becomes chests="7, so the first value starts with an extra 7. An empty
    // replacement takes out an attribute or a whole row.
    const Case cases[] = {
        {"Tables/Balance.xml", "multiple=\"1\"", "multiple=\"1e92\"", "below 1e93"},
        {"Tables/Balance.xml", "room=\"2;1\"", "room=\"2;3\"", "Map row 1: the room reward"},
        {"Tables/Balance.xml", "chests=\"", "chests=\"7", "'type:count'"},
        {"Tables/Balance.xml", "board=\"1;", "board=\"1;9", "the leaderboard opens"},
        {"Tables/Balance.xml", "stages=\"", "stages=\"500 ", "rising levels"},
        {"Tables/Balance.xml", "<Fans first=\"", "<Fans first=\"0.0", "rise strictly"},
        {"Tables/Balance.xml", "minutes=", "minuets=", "minuets"},
        {"Maps/Map10001/map.xml", "id=\"2001\"", "id=\"1\"", "unique across both worlds"},
        {"Maps/Map2/map.xml", "id=\"201\"", "id=\"1\"", "UpgradeItem row 1: the id is taken"},
        {"Tables/MapTasks.xml", "target=\"9;1\"", "target=\"9;900\"", "can be reached"},
        {"Tables/MapTasks.xml", "TaskCatchGift", "TaskCatchCold", "TaskCatchCold"},
        {"Tables/Task.xml", "NeedRefresh=\"true\"", "", "Task row 9: upgrade, money and income"},
        {"Tables/Task.xml", "Exclusion=\"4\"", "Exclusion=\"99\"", "Exclusion is a task id"},
        {"Tables/Tools.xml", "Cash10m", "Cash15m", "Tools row 4"},
        {"Tables/Tools.xml", "Param=\"60\"", "Param=\"70\"", "short decimals"},
        {"Tables/Box.xml", "Percent=\"", "Percent=\"1", "sum to 100"},
        {"Tables/Box.xml", "Price=\"", "Price=\"x", "Price"},
        {"Tables/Cards.xml", "id=\"20\"", "id=\"99\"", "card 20"},
        {"Tables/Cards.xml", "id=\"101\"", "id=\"1\"", "event card ids differ"},
        {"Tables/Cards.xml", "first=\"-", "first=\"-9", "never sum to -100"},
        {"Tables/Cards.xml", "unit=\"hours\"", "unit=\"percent\"", "in hours"},
        {"Tables/Space.xml", "Level=\"3\"", "Level=\"4\"", "without gaps"},
        {"Tables/Stories/Map1.story", "stars ", "stars 9", "the story's moment"},
        {"Tables/Stories/Map1.story", "Gran:", "Grin:", "Grin is not in the cast"},
        {"Tables/Stories/Map10.story", "hide 1004", "hide 1010", "item 1010 is no prop in the studio of map 10"},
        {"Tables/Stories/Map10.story", "hide 1004", "hide 904", "item 904 is no prop in the studio of map 10"},
        {"Tables/Stories/Map13.story", "[1302]", "# [1302]", "map 13 has two stories"},
        {"Tables/BulletScreen.xml", "Content=\"", "Content=\":", "no colon"},
        {"Tables/BulletUserName.xml", "Name=\"", "Name=\",", "no colon or comma"},
        {"Tables/BulletUserName.xml", "<Row Id=\"60\" Name=\"KindKiwi\"/>", "", "at least 60 names"},
        {"Tables/UIForm.xml", "UIGroupId=\"3\"", "UIGroupId=\"1\"", "alone in the group"},
        {"Tables/GuideItem.xml", "LimitAppearCount=\"-1\"", "LimitAppearCount=\"1\"", "first event negative"},
        {"Tables/Sound.xml", "SoundPlayParamId=\"3\"", "", "10006 loop"},
        {kRemoteConfigSource, "\"sku\": \"alpaca_event\"", "\"sku\": \"llama\"", "one product for 'alpaca_event'"},
        {kRemoteConfigSource, "donation_model", "donation", "needs donation_model"},
    };
    for (const Case& each : cases) {
        const std::string faults = FaultsWith(each.path, each.text, each.replacement);
        EXPECT_THAT(faults, HasSubstr(each.fault));
        EXPECT_THAT(faults, testing::ContainsRegex(each.path + ":[0-9]+: "));
    }
}

TEST_F(TableCompilerTest, ThePlannedPlayerFinishesAMapInItsTime) {
    std::vector<MapItem> items = ReadMapSources(Build()).front().items;
    // The plan is checked by playing it back: the purchases are paid one by one from the income of
    // the moment, and the total time must come out near pace.seconds.
    Pace pace{5, 10, 0.5, 1, 600, 4, 100, {5, 10, 20}, {}};
    for (const EnumUpgradeType type : kUpgradeTypes) {
        pace.shares[type] = {};
    }
    // With equal shares both incomes grow alike, so one sum for each item tells the income.
    std::map<std::size_t, double> gains;
    double seconds = 0;
    for (const Purchase& purchase : PlanPurchases(items, pace)) {
        double growth = 1;
        for (const auto& [item, gain] : gains) {
            growth += gain;
        }
        // The price is paid from the income before this purchase, so its gain is added only
        // afterwards.
        seconds += purchase.price / (growth * (pace.idleIncome + pace.tapIncome * pace.holds));
        // The profit is added before the multiplier applies, so the multiplier scales it too. A
        // first purchase with profit 0.5 and multiplier 2 gives (0 + 0.5) * 2 = 1; growth goes
        // from 1 to 2 and the next price takes half the time.
        gains[purchase.item] = (gains[purchase.item] + purchase.idleProfit) * purchase.multi;
    }
    EXPECT_NEAR(seconds, pace.seconds, 0.02 * pace.seconds);
}

TEST_F(TableCompilerTest, TheCardsCoverEveryBonusAndThePoolsEveryTask) {
    const TableSet tables = ReadTables(Build());
    std::set<TypeOfCollection> bonuses;
    for (const auto& [name, cards] : tables.All<DRCollection>()) {
        for (const DRCollection& card : cards) {
            bonuses.insert(card.BuffKind());
        }
    }
    EXPECT_EQ(bonuses.size(), 21U) << "all but the two show-time kinds, which nothing reads";

    std::set<int> tasks;
    // A set drops repeated task ids, so the count below is of different tasks and not of rows.
    for (const DRMapTask& row : tables.Rows<DRMapTask>("MapTask_13")) {
        tasks.insert(row.TaskId);
    }
    EXPECT_EQ(tasks.size(), 23U);
}

}  // namespace
}  // namespace kelvario
