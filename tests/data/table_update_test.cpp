/*
 * Runs the game against a small HTTP server and checks how new data tables reach the player's data
 * folder, from that server or from the package. The fixture points the game at the server before
 * launching it. A test then publishes a versions document and table files, restarts the game and
 * compares the local copies, the release number and the requests that the server saw. The time-out
 * test scripts its replies instead of using the server, and the last two tests take their tables
 * from the package.
 */
#include <httplib.h>
#include <mutex>
#include <thread>
#include "data/modules/data_task_box.h"
#include "data/player_test.h"
#include "data/update/default_data_table_update_helper.h"
#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json.h"
#include "support/scripted_service.h"

namespace kelvario {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// A table store on the loopback interface.
class TableStore {
public:
    TableStore() {
        // The handler runs on the server's threads while the test calls Put and TakeRequests, so
        // the files and the request list are touched only under the mutex. A name is recorded
        // before it is looked up, so requests answered with 404 are listed too.
        m_Server.Get("/KR/release/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_Mutex);
            m_Requested.push_back(request.matches[1]);
            const auto file = m_Files.find(request.matches[1]);
            response.status = file == m_Files.end() ? 404 : 200;
            response.body = file == m_Files.end() ? "" : file->second;
        });
        // An idle connection would hold up the end of the test.
        m_Server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known to Url. The loop further down
        // holds the constructor until the server is running, so the game cannot ask too early.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) {
            std::this_thread::yield();
        }
    }
    // Ends listen_after_bind; otherwise joining the thread would wait forever.
    ~TableStore() { m_Server.stop(); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_Port); }

    void Put(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock(m_Mutex);
        m_Files[name] = bytes;
    }

    // Hands over the list and empties it, so each call returns the requests since the previous
    // one.
    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Requested, {});
    }

private:
    std::mutex m_Mutex;
    std::map<std::string, std::string> m_Files;
    std::vector<std::string> m_Requested;
    httplib::Server m_Server;
    int m_Port = 0;
    // Declared last and therefore destroyed first: the thread is joined while the server, the
    // files and the mutex still exist.
    std::jthread m_Thread;
};

class TableUpdateTest : public PlayerTest {
protected:
    void SetUp() override {
        m_Options.service = m_Store.Url();
        Start();
    }

    static std::string FileOf(std::string_view table) {
        return fmt::format("Group{}/{}.bytes", Player().UserGroup(), table);
    }
    static std::string CopyOf(std::string_view table) {
        return Files::Read(DataFolder::PathOf(FileOf(table))).value_or("(none)");
    }
    // The second cell is the score that the first task box needs, which GetCurrentNeedCount(1)
    // reads back.
    static std::string TaskBoxNeeding(int score) {
        return RowCodec::EncodeRecord(RowOf<DRTaskBox>(fmt::format("1,{},1,1", score)).Cells());
    }
    static std::int64_t Release() { return Player().DataTableVersionInfo()->update_time; }

    static std::string Versions(const std::vector<std::string>& names) {
        // Release 50 also lists one asset exactly as the player already has it, which gives the
        // update an entry that needs no download.
        ServerVersionModel release{"0.0.0~9.9.9", 50, {Player().DataTableVersionInfo()->assets.front()}};
        for (const std::string& name : names) {
            release.assets.push_back({name, "changed", 0});
        }
        // Only the first entry whose range holds the running version counts.
        return JsonUtility::Write(
            DataTableUpdateServerModel{{{"0.0.1~0.0.2", 70, {}}, release, {"0.0.0~9.9.9", 90, {}}}});
    }

    static std::vector<std::string> TempFiles() {
        std::vector<std::string> files = Files::List(DataFolder::Path());
        std::erase_if(files, [](const std::string& name) { return !name.ends_with("_temp_file"); });
        return files;
    }

    void StartAndUpdate() {
        // Drops the requests of earlier runs, so that a later TakeRequests shows this run alone.
        m_Store.TakeRequests();
        StartAgain();
        Game().Wait(1);
    }

    TableStore m_Store;
};

TEST_F(TableUpdateTest, AnUpdateArrivesWholeOrNotAtAll) {
    const std::string packaged = CopyOf("TaskBox");
    const std::int64_t packagedRelease = Release();
    m_Store.Put("versions.json", Versions({FileOf("TaskBox"), FileOf("TaskBox_10003")}));
    m_Store.Put(FileOf("TaskBox"), TaskBoxNeeding(77));

    // The second file is missing, then cut short.
    for (int attempt = 0; attempt < 2; ++attempt) {
        StartAndUpdate();
        EXPECT_THAT(TakeErrors(), HasSubstr("data update fail: "));
        // TaskBox was served whole both times, but it must not be installed while its companion is
        // missing or short.
        EXPECT_EQ(std::pair(CopyOf("TaskBox"), Release()), std::pair(packaged, packagedRelease));
        EXPECT_THAT(TempFiles(), IsEmpty());
        // Three bytes of the table, for the second attempt to find. The first attempt found no
        // such file.
        m_Store.Put(FileOf("TaskBox_10003"), TaskBoxNeeding(5).substr(0, 3));
    }

    m_Store.Put(FileOf("TaskBox_10003"), TaskBoxNeeding(5));
    // A leftover beside Map, which is not in the release. The copy of Map must come out unchanged.
    m_DataFolder.Write(FileOf("Map") + "_update_temp_file", "left by an old run");
    const std::string map = CopyOf("Map");
    StartAndUpdate();
    EXPECT_THAT(m_Store.TakeRequests(),
                testing::UnorderedElementsAre("versions.json", FileOf("TaskBox"), FileOf("TaskBox_10003")));
    EXPECT_EQ(std::tuple(CopyOf("TaskBox_10003"), CopyOf("Map"), Release()), std::tuple(TaskBoxNeeding(5), map, 50));

    StartAndUpdate();
    // Release 50 is installed now, so nothing but the versions document is asked for, and the new
    // tables are in use.
    EXPECT_THAT(m_Store.TakeRequests(), testing::ElementsAre("versions.json"));
    EXPECT_EQ(DataOf<DataTaskBox>().GetCurrentNeedCount(1), 77);

    // Once a file is lost, the packaged set comes back, and the release is fetched anew.
    Files::Remove(DataFolder::PathOf(FileOf("Map")));
    StartAndUpdate();
    EXPECT_EQ(std::tuple(CopyOf("TaskBox"), CopyOf("Map"), Release()), std::tuple(TaskBoxNeeding(77), map, 50));
    EXPECT_EQ(m_Store.TakeRequests().size(), 3U);
}

TEST_F(TableUpdateTest, TheStoreCanWriteNothingButTables) {
    // These names climb out of the folder, are absolute, or name a group or table that the game
    // does not have. None may even be requested, while the release as a whole still counts as
    // installed.
    m_Store.Put("versions.json",
                Versions({"preferences.db", "Group0/../preferences.db", "/tmp/Map.bytes", "../Group0/Map.bytes",
                          "Group0/Map_/../../x.bytes", "Group9/Map.bytes", "Group0/Notes.bytes"}));
    StartAndUpdate();
    EXPECT_THAT(m_Store.TakeRequests(), testing::ElementsAre("versions.json"));
    EXPECT_EQ(Release(), 50);
}

TEST_F(TableUpdateTest, ADamagedVersionsDocumentChangesNothing) {
    const std::int64_t before = Release();
    // A text cut short, a number in place of the list, and a range without its "~". Each must
    // leave the release number as it was.
    for (const auto& [document, error] : {std::pair(R"({"versions":[{"verison_ra)", "data missing!!!"),
                                          std::pair(R"({"versions":7})", "data missing!!!"),
                                          std::pair(R"({"versions":[{"verison_range":"1.0.0","update_time":9}]})",
                                                    "version range format is invalid!!!")}) {
        m_Store.Put("versions.json", document);
        StartAndUpdate();
        EXPECT_THAT(TakeErrors(), HasSubstr(error));
        EXPECT_EQ(Release(), before);
    }
}

TEST_F(TableUpdateTest, TimeOutsAreTriedAgain) {
    ScriptedService service;
    const HttpReply timeOut{.result = HttpResult::ConnectionError, .error = "Timeout"};
    service.replies = {{"versions.json", timeOut}, {"TaskBox", timeOut}};
    GameComponentCenter::DataTable->FetchServerVersion();
    // Long enough for the first versions request to time out, before that reply is replaced by a
    // good one.
    Game().Wait(0.5);
    service.replies["versions.json"] = ScriptedService::Raw(Versions({FileOf("TaskBox")}));
    Game().Wait(59);
    // After 59.5 seconds the versions document has been asked for twice, the second time with
    // success, and TaskBox once, which timed out. The next three seconds must bring its second
    // try.
    EXPECT_EQ(std::pair(service.Sent("versions.json").size(), service.Sent("TaskBox").size()), std::pair(2UL, 1UL));
    service.replies["TaskBox"] = ScriptedService::Raw(TaskBoxNeeding(77));
    Game().Wait(3);
    EXPECT_EQ(CopyOf("TaskBox"), TaskBoxNeeding(77));
}

TEST_F(TableUpdateTest, ANewBuildBringsItsTablesAndAFailedCopyIsTriedAgain) {
    const auto package = [this](const std::vector<SingleDataTableInfoModel>& files) {
        m_Package.Write("RemoteData/local_data_version.json", JsonUtility::Write(DataTableUpdateClientModel{2, files}));
    };
    m_Package.Write("DataTables/Bytes/" + FileOf("TaskBox"), TaskBoxNeeding(11));
    package({{FileOf("TaskBox"), "new", 2}, {FileOf("TaskBox_10003"), "new", 2}});
    StartAgain(0, {{"UserVersion", "0.9"}});
    EXPECT_THAT(TakeErrors(), HasSubstr("Copy data table error: "));
    // The old version number has to stay saved: it is what makes the next start copy again.
    EXPECT_THAT(std::pair(CopyOf("TaskBox"), Saved("UserVersion")), Pair(TaskBoxNeeding(11), "0.9"));

    m_Package.Write("DataTables/Bytes/" + FileOf("TaskBox_10003"), TaskBoxNeeding(12));
    StartAgain();
    EXPECT_EQ(CopyOf("TaskBox_10003"), TaskBoxNeeding(12));
    EXPECT_FALSE(Player().IsDifferentVersion());

    // Retuned tables count even without a new version number, and a list without names does not hold the start up.
    m_Package.Write("DataTables/Bytes/" + FileOf("TaskBox"), TaskBoxNeeding(13));
    package({{FileOf("TaskBox"), "newer", 2}});
    StartAgain();
    EXPECT_EQ(DataOf<DataTaskBox>().GetCurrentNeedCount(1), 13);
    package({});
    // There is nothing to compare here: the test passes if the main view is reached.
    StartAgain();
}

TEST_F(TableUpdateTest, ACopyCutBetweenTwoRowsIsCopiedAgainFromThePackage) {
    const std::string whole = CopyOf("UIGroup");
    // Each row begins with its length; a copy that ends after its first row still reads as a table.
    ASSERT_LT(static_cast<unsigned char>(whole.at(0)), 0x80);
    // A first byte below 0x80 is the whole length, so the row takes one byte more than it says: a
    // 12 there would mean 13 bytes.
    const std::string firstRow = whole.substr(0, 1 + static_cast<std::size_t>(whole[0]));
    ASSERT_LT(firstRow.size(), whole.size());
    ASSERT_TRUE(Files::WriteAtomically(DataFolder::PathOf(FileOf("UIGroup")), firstRow));
    StartAgain();
    EXPECT_EQ(CopyOf("UIGroup"), whole);
}

}  // namespace
}  // namespace kelvario
