/*
 * Checks how tables, configurations and data modules are loaded and what remains when something in
 * them is wrong. Tables are read over a few frames and report through events, so Read runs the
 * frames and leaves the outcome in report. A broken table or configuration must leave no partial
 * result, and a damaged copy gives way to the packaged table. The module tests use small modules
 * that write their steps to a journal, which is then compared as one string.
 */
#include "engine/core/files.h"
#include "engine/core/run_state.h"
#include "framework/config/config_component.h"
#include "framework/data/data_component.h"
#include "framework/data_table/data_table_component.h"
#include "framework/io/binary_reader.h"
#include "support/framework_test.h"
#include "util/loading/asset_utility.h"

namespace kelvario {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The table hands over bytes for a binary asset and a line for a text one, so a row type needs
// both overloads.
struct NumberRow {
    void ParseDataRow(std::span<const std::byte> bytes) { Id = BinaryReader(bytes).Read7BitEncodedInt32(); }
    void ParseDataRow(std::string_view line) { Id = std::stoi(std::string(line)); }

    int Id = 0;
};

class TableReadingTest : public FrameworkTest {
protected:
    void AfterFramework() override {
        Events().Subscribe<LoadDataTableSuccessEventArgs>(
            this, [this](const LoadDataTableSuccessEventArgs& e) { report = "read " + e.DataTableAssetName; });
        Events().Subscribe<LoadDataTableFailureEventArgs>(
            this, [this](const LoadDataTableFailureEventArgs& e) { report = "failed: " + e.ErrorMessage; });
    }

    std::vector<int> Read(const std::string& assetName) {
        // Cleared first, so that a report from an earlier read cannot pass for this one.
        report.clear();
        DataTable<NumberRow> table;
        table.ReadData(assetName);
        RunFrames(2);
        std::vector<int> ids;
        for (const auto& row : table) {
            ids.push_back(row->Id);
        }
        return ids;
    }

    std::string report;
};

TEST_F(TableReadingTest, RowsKeepTheirOrderAndAMalformedTableGivesNone) {
    EXPECT_THAT(Read(AddAsset("a.bytes", "\3\xAC\2!\5\xFF\xFF\xFF\xFF\x0F")), ElementsAre(300, -1));
    // Comments and blank lines give no row. A line may end with "\r\n", "\r" or the end of the
    // file, which leaves 9, 4 and 2.
    EXPECT_THAT(Read(AddAsset("a.txt", "# ids\r\n9\r\n\r\n4\r2")), ElementsAre(9, 4, 2));
    // Each of these tables opens with a good row, so an empty result shows that rows already read
    // are dropped as well.
    for (const auto& [bytes, message] : {std::pair{"\1\1\1\1"s, "Already exist '1' in data table"},
                                         {"\1\1\6\x80\x80\x80\x80\x80\x80"s, "7 bit encoded int is invalid."},
                                         {"\1\1\x7F\2"s, "only 1 are left"}}) {
        EXPECT_THAT(Read(AddAsset("bad.bytes", bytes)), ElementsAre());
        EXPECT_THAT(report, HasSubstr(message));
    }
}

TEST_F(TableReadingTest, ACopyWinsUntilItIsDamagedAndThenThePackagedTableIsRead) {
    const std::string packaged = AddAsset("DataTables/Bytes/Group2/Map.bytes", "\1\1");
    m_Data.Write("Group2/Map.bytes", "\1\2");
    const std::string copy = AssetUtility::GetDataTableAsset("Map", 2);
    EXPECT_THAT(Read(copy), ElementsAre(2));

    // One copy breaks off after a good row and the other is empty. Each is written anew, since the
    // previous round has already made the packaged table the one in use.
    for (const char* damaged : {"\1\2\x7F", ""}) {
        m_Data.Write("Group2/Map.bytes", damaged);
        EXPECT_THAT(Read(copy), ElementsAre(1));
        // The read succeeds under the name that was asked for, even though the rows came from the
        // packaged table.
        EXPECT_EQ(report, "read " + copy);
        EXPECT_THAT(TakeErrors(), HasSubstr("is damaged"));
        EXPECT_EQ(AssetUtility::GetDataTableAsset("Map", 2), packaged);
    }
}

TEST_F(TableReadingTest, NoFileOutsideTheDataFolderIsRead) {
    const TemporaryFolder elsewhere;
    const std::string outside = elsewhere.Write("Map.bytes", "\1\1");
    // The second name starts inside the data folder and climbs out of it, so comparing the
    // beginning of the path is not enough to refuse it.
    for (const std::string& name : {outside, m_Data.Path() + "/Group1/../../.." + outside}) {
        EXPECT_THAT(Read(name), ElementsAre());
        EXPECT_THAT(report, HasSubstr("failed"));
        // A refused file must be left where it is.
        EXPECT_TRUE(Files::Exists(outside));
    }
}

TEST_F(TableReadingTest, AConfigurationIsTakenWholeOrNotAtAll) {
    ConfigComponent& config = Get<ConfigComponent>();
    config.ReadData(AddAsset("good.txt", "# base values\nTime = 2.5\nKey = a=b\n"));
    // Its first line is valid and would change Time to 9; the broken second line has to undo that
    // too.
    config.ReadData(AddAsset("bad.txt", "Time = 9\nnonsense"));
    RunFrames(2);
    EXPECT_EQ(config.GetFloat("Time"), 2.5F);
    // Only the first equals sign separates the name from the value.
    EXPECT_EQ(config.GetString("Key"), "a=b");
    EXPECT_THROW(config.GetInt("Other"), std::runtime_error);
}

// Notes each step of its life in the run's journal.
template <char Letter>
struct NotingData : Data {
    void Init() override { Note("init"); }
    void Preload() override {
        // Holds back the load until the test sets the flag again, as if the tables were still on
        // their way.
        isReady = false;
        Note("preload");
    }
    void Load() override { Note("load"); }
    void Unload() override { Note("unload"); }
    void Shutdown() override { Note("end"); }
    bool IsPreloadReady() const override { return isReady; }
    // Each letter makes a type of its own, so several modules can be registered side by side and
    // told apart in the journal.
    static void Note(const char* step) { RunState<std::string>() += fmt::format("{}:{} ", Letter, step); }

    bool isReady = true;
};

class DataModuleTest : public FrameworkTest {
protected:
    // Empties the journal as it reads it, so the next comparison covers only the steps taken
    // since.
    static std::string TakeJournal() { return std::exchange(RunState<std::string>(), ""); }
};

TEST_F(DataModuleTest, ModulesRunByPriorityAndEndInReverse) {
    DataManager manager;
    manager.AddData<NotingData<'A'>>();
    // Priority 5 puts B ahead of A and C, which keep the order in which they were added. At the
    // end C goes before B, while A, removed earlier, has already been unloaded and ended.
    manager.AddData<NotingData<'B'>>(5);
    manager.AddData<NotingData<'C'>>();
    EXPECT_THROW(manager.AddData<NotingData<'C'>>(), std::runtime_error);
    EXPECT_THAT([&] { manager.GetData<Data>(); },
                testing::ThrowsMessage<std::runtime_error>("Data Type 'Data.Data' is not exist."));
    manager.LoadAllData();
    manager.RemoveData<NotingData<'A'>>();
    manager.Shutdown();
    EXPECT_EQ(TakeJournal(), "B:load A:load C:load A:unload A:end C:end B:end ");
}

TEST_F(DataModuleTest, ARefreshLoadsOnlyOnceTheTablesHaveArrived) {
    DataComponent& data = m_Host->AddComponent<DataComponent>();
    data.AddDataItems<NotingData<'A'>>();
    RunFrames();
    data.RefreshAllData();
    RunFrames(5);
    // The old data is unloaded before the preload, and no load follows in five frames because the
    // module is not ready.
    EXPECT_EQ(TakeJournal(), "A:init A:unload A:preload ");
    data.GetData<NotingData<'A'>>()->isReady = true;
    RunFrames(5);
    EXPECT_EQ(TakeJournal(), "A:load ");
}

TEST_F(DataModuleTest, OneUnknownNameInTheListRegistersNothing) {
    DataComponent& data = m_Host->AddComponent<DataComponent>();
    data.AddDataItems<NotingData<'A'>>();
    // Added before the first frame, when the names are looked up. The valid module in the same
    // list is not registered either.
    data.dataItems.push_back({true, "Data.Nothing"});
    RunFrames();
    EXPECT_EQ(data.DataCount(), 0);
    EXPECT_EQ(TakeErrors(), "Can not find data type 'Data.Nothing'.\n");
}

}  // namespace
}  // namespace kelvario
