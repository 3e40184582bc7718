/*
 * Damages copies of one good save and checks that the game still starts and keeps what the damage
 * left intact. RunGarbage makes the base save, then has a Cases object play it with single values
 * replaced, tables cut short and databases cut short, each time in a fresh folder. FullDisk comes
 * last and changes the surroundings of a running game instead of its files. The cases draw from
 * one seeded sequence, so an added or dropped draw changes the cases that follow it in a replay.
 */
#include <fmt/format.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>

#include "abuse/abuse.h"
#include "abuse/monkey.h"
#include "abuse/saves.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/database.h"
#include "engine/platform/preference_store.h"
#include "play/temporary_folder.h"

namespace kelvario {
namespace {

namespace fs = std::filesystem;

constexpr double kBootLimit = 120;
// Longer than the time between two saves.
constexpr double kSaveSeconds = 70;
// 8 << 20 is 8,388,608 bytes, handed to tmpfs as its size; the copied save has to fit in it.
constexpr std::int64_t kSmallDiskBytes = 8 << 20;

struct Dice {
    std::mt19937_64 random;
    // Both ends are included, so Uniform(0, 3) has four outcomes.
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
};

// What a damaged or tampered save may hold instead of a value.
SqlValue Garbage(Dice& dice) {
    // Twelve equally likely kinds; only 11 reaches the default. That one makes further draws, one
    // for the length and one for each byte, so the kind decides how far the sequence moves on.
    switch (dice.Uniform(0, 11)) {
        case 0:
            return std::string();
        case 1:
            return std::string("-1");
        case 2:
            return std::string("1e999");
        case 3:
            return std::string("nan");
        case 4:
            return std::string("{\"model\":[{\"");
        case 5:
            return std::string(100'000, '9');
        case 6:
            return std::int64_t{-4'611'686'018'427'387'904};
        case 7:
            return -1e300;
        case 8:
            return SqlValue{};
        case 9:
            return std::string("1,2,x,,-5");
        case 10:
            // The length is given because the text contains zero bytes; without it the string
            // would end at the first one, after two bytes.
            return std::string("\xFF\xFE\x00\x01garbage\x00", 12);
        default: {
            std::string bytes(static_cast<std::size_t>(dice.Uniform(1, 64)), ' ');
            for (char& byte : bytes) {
                byte = static_cast<char>(dice.Uniform(0, 255));
            }
            return bytes;
        }
    }
}

std::string Describe(const SqlValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "NULL";
            } else if constexpr (std::is_same_v<T, std::string>) {
                // A text of 24 bytes is still quoted, one of 25 is given by its size; this keeps
                // the 100,000 nines out of the report.
                return held.size() > 24 ? fmt::format("a text of {} bytes", held.size()) : fmt::format("\"{}\"", held);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

void CopyFolder(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Truncate(const std::string& path, std::int64_t length) {
    fs::resize_file(path, static_cast<std::uintmax_t>(length));
}

// The last warning or error that the run wrote to its log: what the game told of the damage. An error line is no fault
// here, as long as the game starts and keeps what was good.
std::string SaidOfIt(const std::string& dataDir) {
    // Each match overwrites the one before, so the last one remains. A log that cannot be read
    // gives an empty result, and Play then prints nothing.
    std::string said;
    for (const std::string& line : Strings::Split(Files::Read(dataDir + "/kelvario.log").value_or(""), '\n')) {
        // The words without their first letter match both "Warning" and "warning".
        if (line.find("WARN") != std::string::npos || line.find("ERROR") != std::string::npos ||
            line.find("arning") != std::string::npos || line.find("rror") != std::string::npos) {
            said = line;
        }
    }
    constexpr std::size_t kShownLength = 300;
    return said.size() > kShownLength ? said.substr(0, kShownLength) + "..." : said;
}

// Plays damage cases against one base save, which it only reads, and counts them. The count and
// the dice carry on from one kind of damage to the next.
class Cases {
public:
    Cases(AbuseRun& run, const std::string& base) : m_Run(run), m_Base(base), m_Dice{std::mt19937_64(run.seed)} {}

    // Copies the base save, damages the copy and plays it. `lossAllowed` is for damage that leaves nothing to keep.
    template <typename Damage>
    void Play(const std::string& name, Damage damage, std::string_view changedKey = {}, bool lossAllowed = false) {
        // The damage works on a copy that goes away with this case, so cases cannot affect each
        // other.
        TemporaryFolder folder;
        CopyFolder(m_Base, folder.Path());
        damage(folder.Path());
        // Read from the base and not from the copy, which is already damaged and would hide what
        // was lost.
        const PreferenceMap before = ReadSavedPreferences(m_Base);
        try {
            Driver driver({.dataDir = folder.Path(), .seed = m_Run.seed, .now = kAbuseStart + 60});
            driver.Until("MainView", kBootLimit);
            driver.Wait(3);
            // The changed key is left out of the comparison, since its old value was overwritten
            // on purpose.
            const std::string lost = lossAllowed ? "" : LostValues(before, Preferences::All(), changedKey);
            if (!lost.empty()) {
                m_Run.Fault("garbage", name, "lost " + lost);
            }
        } catch (const std::exception& error) {
            // A start that fails or takes too long becomes the fault of this case, and the next
            // case still runs. The driver is already gone here, before its log is read below.
            m_Run.Fault("garbage", name, error.what());
        }
        // Failed cases count too; GarbageInKeys relies on this number to stop at its limit.
        ++m_Played;
        if (const std::string said = SaidOfIt(folder.Path()); !said.empty()) {
            m_Run.Out() << fmt::format("  {}: {}\n", name, said);
        }
    }

    // Handed out by reference, so that callers advance the one sequence; a copy would repeat
    // draws.
    Dice& Random() { return m_Dice; }
    int Played() const { return m_Played; }

private:
    AbuseRun& m_Run;
    std::string m_Base;
    Dice m_Dice;
    int m_Played = 0;
};

void GarbageInKeys(Cases& cases, const std::string& base, int limit) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : ReadSavedPreferences(base)) {
        keys.push_back(key);
    }
    // A short run spreads its cases over the whole list.
    const std::size_t step = std::max<std::size_t>(1, keys.size() / static_cast<std::size_t>(std::max(limit, 1)));
    // With 200 keys and a limit of 50 the step is 4, taking keys 0, 4, 8 up to 196. With 120 keys
    // the step is 2 and the limit ends the loop after key 98. A limit of 0 plays nothing, and the
    // inner max spares the division by zero.
    for (std::size_t index = 0; index < keys.size() && cases.Played() < limit; index += step) {
        const std::string& key = keys[index];
        // Drawn once outside the lambda, so the report describes the very value that is written.
        const SqlValue garbage = Garbage(cases.Random());
        const auto damage = [&](const std::string& folder) {
            Database database(folder + "/" + std::string(PreferenceStore::kFileName));
            // Bound as parameters, so quotes or zero bytes in the garbage cannot break the
            // statement.
            database.Run("UPDATE preferences SET value = ? WHERE key = ?", {garbage, key});
        };
        cases.Play(fmt::format("key {} = {}", key, Describe(garbage)), damage, key);
    }
}

void TruncatedTables(Cases& cases, const std::string& base, int limit) {
    std::vector<std::string> tables;
    for (const std::string& name : Files::List(base)) {
        if (name.starts_with("Group") && name.ends_with(".bytes")) {
            tables.push_back(name);
        }
    }
    // A base save without such tables ends the loop at once, as there would be nothing to pick
    // from.
    for (int index = 0; index < limit && !tables.empty(); ++index) {
        const std::string& table = tables[static_cast<std::size_t>(cases.Random().Uniform(0, std::ssize(tables) - 1))];
        const std::int64_t size = Files::Size(base + "/" + table);
        // One case in four empties the table; the others keep at least 1 byte and, for a table of
        // 10 bytes, at most 9. The max keeps the range valid when the table has 0 or 1 bytes.
        const std::int64_t length = cases.Random().Uniform(0, 3) == 0
                                        ? 0
                                        : cases.Random().Uniform(1, std::max<int>(1, static_cast<int>(size) - 1));
        cases.Play(fmt::format("table {} cut to {} of {} bytes", table, length, size),
                   [&](const std::string& folder) { Truncate(folder + "/" + table, length); });
    }
}

void TruncatedDatabases(Cases& cases, const std::string& base, int limit) {
    const std::string main(PreferenceStore::kFileName);
    const std::string copy(PreferenceStore::kCopyName);
    for (int index = 0; index < limit; ++index) {
        // The cases go round in threes: index 0 cuts the main file, 1 the copy, 2 both.
        const bool both = index % 3 == 2;
        const std::string& file = index % 3 == 1 ? copy : main;
        const std::int64_t size = Files::Size(base + "/" + file);
        // At least one byte is cut off, which requires a file that is not empty.
        const std::int64_t length = cases.Random().Uniform(0, static_cast<int>(size) - 1);
        const auto damage = [&](const std::string& folder) {
            // The log holds the latest rows; a file cut short has lost it too.
            Files::Remove(folder + "/" + file + "-wal");
            Truncate(folder + "/" + file, length);
            // The copy gets half the length: when the main file is cut to 4000 bytes, the copy is
            // cut to 2000.
            if (both) {
                Files::Remove(folder + "/" + copy + "-wal");
                Truncate(folder + "/" + copy, length / 2);
            }
        };
        // Loss is allowed only when both files were cut; otherwise the intact one has to supply
        // the values.
        cases.Play(fmt::format("{}{} cut to {} of {} bytes", file, both ? " and its copy" : "", length, size), damage,
                   {}, both);
    }
}

// A small file system of our own: a tmpfs in a mount namespace of this process. Empty when that is not allowed.
std::string MountSmallDisk(const std::string& where) {
    // The mount tree is made private first, because a new namespace can still share mount events
    // with the old one, and the tmpfs would then appear outside this process.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return "";
    }
    const std::string options = fmt::format("size={}", kSmallDiskBytes);
    return mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0 ? where : "";
}

void FillDisk(const std::string& path) {
    std::ofstream filler(path, std::ios::binary);
    const std::string block(4096, 'x');
    // The flush pushes each block out of the stream's buffer, so that a full disk ends the loop;
    // the file stays behind and holds the space.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

// The disk fills while the game runs: it keeps playing, says that it cannot save, and saves all once there is room.
void FullDisk(AbuseRun& run, const std::string& base) {
    TemporaryFolder mountPoint;
    // A given folder wins even when noMount is set; only without one does noMount decide whether a
    // mount is tried.
    std::string disk = !run.smallDisk.empty() ? run.smallDisk : run.noMount ? "" : MountSmallDisk(mountPoint.Path());
    // Also true for a given folder: it means that the disk can be filled by a file, not that a
    // tmpfs was mounted here.
    const bool isTmpfs = !disk.empty();
    if (!isTmpfs) {
        // The closest thing without a mount: a limit on the size of every file this process writes.
        disk = mountPoint.Path();
        run.Out() << "full disk: no tmpfs can be mounted here; a file size limit stands in for it\n";
    }
    const std::string folder = disk + "/save";
    CopyFolder(base, folder);
    const std::string filler = disk + "/filler";
    int errorsWhileFull = 0;
    try {
        Driver driver({.dataDir = folder, .seed = run.seed, .now = kAbuseStart + 120});
        driver.Until("MainView", kBootLimit);
        Monkey monkey(driver, run.seed * 2654435761u);
        monkey.allowsAway = false;
        rlimit unlimited{};
        // Kept to restore the limit later, when room is to come back.
        getrlimit(RLIMIT_FSIZE, &unlimited);
        if (isTmpfs) {
            FillDisk(filler);
        } else {
            // By default this signal ends the process; ignored, it lets a write beyond the limit
            // fail with an error that the game can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = unlimited;
            // Only the soft limit is lowered, since a process without privileges could not raise
            // the hard one again.
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        for (int move = 0; move < 60; ++move) {
            monkey.Act();
        }
        monkey.GoBackToMainView();
        // Held for longer than the time between two saves, so that a save is attempted while there
        // is no room.
        driver.Hold("TapArea", kSaveSeconds);
        for (const std::string& error : driver.Errors()) {
            ++errorsWhileFull;
            run.Out() << "  while full: " << error << '\n';
        }
        // Errors were expected until now; without this they would be taken for faults in the check
        // after the disk has room.
        Log::ClearErrors();
        if (isTmpfs) {
            Files::Remove(filler);
        } else {
            setrlimit(RLIMIT_FSIZE, &unlimited);
        }
        // Gives the game time for a save that can succeed, before its values are taken as what the
        // restart must bring back.
        driver.Wait(kSaveSeconds);
        monkey.GoBackToMainView();
        // A copy: the restart replaces what All refers to.
        const PreferenceMap held = Preferences::All();  // NOLINT(performance-unnecessary-copy-initialization)
        if (const std::string errors = run.NewErrors(driver.Errors(), 0); !errors.empty()) {
            run.Fault("garbage", "full disk", "errors after the disk had room again:" + errors);
        }
        // Marks where the errors of the restart begin, so that those already checked above are not
        // reported twice.
        const std::size_t errorsAfter = driver.Errors().size();
        driver.KillAndRestart();
        driver.Until("MainView", kBootLimit);
        if (const std::string lost = LostValues(held, Preferences::All()); !lost.empty()) {
            run.Fault("garbage", "full disk", "once there was room again, the save lost " + lost);
        }
        if (const std::string errors = run.NewErrors(driver.Errors(), errorsAfter); !errors.empty()) {
            run.Fault("garbage", "full disk", "errors after the disk had room again:" + errors);
        }
        // Silence is a fault as well: a player has to be able to learn that nothing is being
        // saved.
        if (errorsWhileFull == 0) {
            run.Fault("garbage", "full disk", "the game said nothing of the full disk");
        }
    } catch (const std::exception& error) {
        run.Fault("garbage", "full disk", error.what());
    }
    // Unmounts only what this function mounted, also after an exception, and before mountPoint is
    // destroyed. The lazy detach works even if files on it are still open.
    if (isTmpfs && run.smallDisk.empty()) {
        umount2(disk.c_str(), MNT_DETACH);
    }
    run.Out() << fmt::format("full disk ({}): {} error lines while full\n", isTmpfs ? "tmpfs" : "file size limit",
                             errorsWhileFull);
}

}  // namespace

// `count` bounds the cases of each kind: garbage keys, cut tables and cut databases.
void RunGarbage(AbuseRun& run) {
    TemporaryFolder base;
    try {
        // The returned driver is destroyed at once, so no game is running on the base save while
        // it is copied.
        MakeSave(SaveKind::Middle, base.Path(), run.seed).reset();
    } catch (const std::exception& error) {
        return run.Fault("garbage", "making the save", error.what());
    }
    Log::ClearErrors();
    Cases cases(run, base.Path());
    GarbageInKeys(cases, base.Path(), run.count);
    // Played() runs on through all kinds, so each kind's number is the difference from the total
    // before it.
    const int keys = cases.Played();
    TruncatedTables(cases, base.Path(), run.count);
    const int tables = cases.Played() - keys;
    // A count of 40 gives 10 cases, a count of 4 still gives 3, so that main file, copy and both
    // are each cut at least once.
    TruncatedDatabases(cases, base.Path(), std::max(3, run.count / 4));
    const int databases = cases.Played() - keys - tables;
    FullDisk(run, base.Path());
    run.Out() << fmt::format("garbage: {} keys, {} tables, {} databases and a full disk\n", keys, tables, databases);
}

}  // namespace kelvario
