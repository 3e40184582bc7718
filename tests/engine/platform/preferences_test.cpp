/*
 * Stores preferences in a database inside a temporary folder, harms or interrupts it in several
 * ways, and opens it again to see what survived. A value counts as saved only after a successful
 * Flush; a second copy stands in when the main file can't be read. Closing a store does not flush
 * it, so the tests control exactly what reaches the disk. The last test turns to the lock that
 * keeps two games out of one data folder.
 */
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/database.h"
#include "engine/platform/preference_store.h"
#include "play/temporary_folder.h"
#include "support/engine_test.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace kelvario {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public EngineTest {
protected:
    std::string MainFile() const { return m_Folder.Path() + "/preferences.db"; }

    void SaveOnce(const std::string& key, const std::string& value) const {
        PreferenceStore store(m_Folder.Path());
        store.Set(key, value);
        ASSERT_TRUE(store.Flush());
    }

    TemporaryFolder m_Folder;
};

TEST_F(PreferencesTest, OnlyFlushedValuesSurviveAndKeepTheirKinds) {
    // These values could easily change their kind on the way: "007" must not come back as the
    // number 7, and the last text holds a zero byte and a quote.
    const PreferenceMap flushed{
        {"int", std::int64_t{7}}, {"float", 0.5}, {"digits", "007"}, {"odd", std::string("a\0'b", 4)}};
    {
        PreferenceStore store(m_Folder.Path());
        store.Set("gone", "soon");
        store.Flush();
        store.Delete("gone");
        for (const auto& [key, value] : flushed) {
            store.Set(key, value);
        }
        store.Flush();
        store.Set("late", "never flushed");
    }
    EXPECT_EQ(PreferenceStore(m_Folder.Path()).Values(), flushed);
}

TEST_F(PreferencesTest, ALongPlayLeavesASmallLogBesideTheFile) {
    PreferenceStore store(m_Folder.Path());
    for (int flush = 0; flush < 2000; ++flush) {
        store.Set("money", std::int64_t{flush});
        // Only 40 rows are rewritten in turn, so the data stays small while the log would grow
        // with every flush if it were never emptied.
        store.Set("row" + std::to_string(flush % 40), std::string(300, 'x') + std::to_string(flush));
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_LT(Files::Size(MainFile() + "-wal"), 1 << 20);
    EXPECT_EQ(PreferenceStore(m_Folder.Path()).Values().at("money"), PreferenceValue(std::int64_t{1999}));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheCopyIsUsed) {
    SaveOnce("money", "12");
    const std::string whole = *Files::Read(MainFile());
    // The last one keeps 200 bytes, which includes SQLite's 100-byte header, so the file still
    // begins like a database and the damage lies further in.
    const std::vector<std::string> damages{"not a database at all", "", whole.substr(0, whole.size() / 2),
                                           whole.substr(0, 200) + std::string(whole.size() - 200, '\xff')};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        m_Folder.Write("preferences.db", damages[i]);
        EXPECT_EQ(PreferenceStore(m_Folder.Path()).Values(), (PreferenceMap{{"money", "12"}}));
        // Earlier damaged files are not overwritten: the first is named .damaged, the second
        // .damaged-2, and so on.
        EXPECT_EQ(Files::Read(MainFile() + (i == 0 ? ".damaged" : ".damaged-" + std::to_string(i + 1))), damages[i]);
    }
}

TEST_F(PreferencesTest, ADamagedCopyIsRebuiltFromTheMainFile) {
    SaveOnce("money", "12");
    m_Folder.Write(std::string(PreferenceStore::kCopyName), "rubbish in place of the copy");
    // Opening and flushing with a sound main file has to replace the bad copy. Once the main file
    // is removed, both values can come only from that copy.
    SaveOnce("fans", "3");
    Files::Remove(MainFile());
    EXPECT_EQ(PreferenceStore(m_Folder.Path()).Values(), (PreferenceMap{{"money", "12"}, {"fans", "3"}}));
}

TEST_F(PreferencesTest, AFailedFlushIsReportedLosesNothingAndIsMadeUpFor) {
    SaveOnce("money", "12");
    PreferenceStore store(m_Folder.Path());
    Database other(MainFile());
    // FAIL, unlike ABORT, keeps changes made before the error. The old 12 is therefore seen below
    // only if the store itself undoes what it wrote ahead of the refused key.
    other.Run(
        "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'z' BEGIN SELECT RAISE(FAIL, 'full'); END");
    store.Set("money", "13");
    store.Set("z", "refused");

    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(other.Run("SELECT value FROM preferences").at(0).Text(0), "12");

    other.Run("DROP TRIGGER full");
    // Nothing is set again: the values of the failed flush are still pending and go out now.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(other.Run("SELECT value FROM preferences WHERE key = 'money'").at(0).Text(0), "13");
}

// Every flush sets all keys to one number, and then reports that number through the pipe.
[[noreturn]] void WriteUntilKilled(const std::string& folder, int keyCount, std::int64_t number, int pipe) {
    for (PreferenceStore store(folder);; ++number) {
        for (int key = 0; key < keyCount; ++key) {
            store.Set(std::to_string(key), number);
        }
        // The number is reported after the flush, so a number in the pipe is already on disk. A
        // kill between the two leaves the disk one ahead of the pipe.
        if (!store.Flush() || write(pipe, &number, sizeof number) < 0) {
            // Ends the forked child without running the exit handlers it inherited from the test
            // program.
            _exit(1);
        }
    }
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesAWholeFlushedState) {
    constexpr int kKeys = 50;
    // A fixed seed gives the same sequence of delays on each run.
    std::mt19937 dice(1);
    std::int64_t flushed = 0;
    for (int round = 0; round < 30; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            WriteUntilKilled(m_Folder.Path(), kKeys, flushed + 1, ends[1]);
        }
        // While the parent held a writing end, the reading loop below would never see the end of
        // the pipe.
        close(ends[1]);
        // Odd rounds may hit the opening; the others are sure to hit the flushing.
        if (round % 2 == 0) {
            ASSERT_GT(read(ends[0], &flushed, sizeof flushed), 0);
        }
        usleep(dice() % 8000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Drains the pipe and leaves the last reported number in flushed; a read at the end
        // changes nothing.
        while (read(ends[0], &flushed, sizeof flushed) > 0) {
        }
        close(ends[0]);

        const PreferenceMap values = PreferenceStore(m_Folder.Path()).Values();
        // Round 0 waits for a complete flush, so all 50 keys exist from then on, even when a later
        // writer dies while opening.
        ASSERT_EQ(values.size(), kKeys);
        const auto stored = std::get<std::int64_t>(values.at("0"));
        // If 7 was the last number reported, the file may hold 7, or 8 when the kill fell between
        // flush and report. The next line demands the same number under every key, so no flush is
        // half visible.
        ASSERT_THAT(stored, testing::AnyOf(flushed, flushed + 1));
        ASSERT_THAT(values, testing::Each(testing::Pair(testing::_, PreferenceValue(stored))));
        flushed = stored;
    }
    EXPECT_FALSE(Files::Exists(MainFile() + ".damaged"));
}

TEST_F(PreferencesTest, ADataFolderThatIsInUseOrCannotBeMadeIsRefused) {
    // A folder cannot be made below a plain file.
    const std::string file = m_Folder.Write("file", "");
    EXPECT_THAT([&] { DataFolder::Open(file + "/below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be used")));

    // A flock belongs to the opened file, not to the process, so this second opening stands for
    // another game.
    const int otherGame = open(m_Folder.Path().c_str(), O_RDONLY);
    ASSERT_EQ(flock(otherGame, LOCK_EX), 0);
    EXPECT_THAT([&] { DataFolder::Open(m_Folder.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    flock(otherGame, LOCK_UN);

    DataFolder::Open(m_Folder.Path());
    // Without LOCK_NB this would wait for the lock instead of failing.
    EXPECT_NE(flock(otherGame, LOCK_EX | LOCK_NB), 0);
    close(otherGame);
}

}  // namespace
}  // namespace kelvario
