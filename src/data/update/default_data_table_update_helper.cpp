/*
 * Keeps the table files and the record of them, m_VersionInfo, in step with the package and then
 * with the table store. CopyAllLocalDataTable restores the packaged files when the package is new
 * or a file fails its check. FetchServerVersion downloads the list of releases; its arrival leads
 * through UpdateLocalVersion and BeginUpdate to one download per changed table, and the last
 * arrival lets ConvertTempFileToFormal move them into place. m_Update holds the pending release
 * until it is applied or DropUpdate gives it up. The setting under kPackageHashKey is removed
 * while files and record may disagree, which forces a restore.
 */
#include "data/update/default_data_table_update_helper.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "data/parse_document.h"
#include "data/player/player_support.h"
#include "data/rows/data_table_extension.h"
#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/parallel.h"
#include "engine/core/product.h"
#include "engine/core/strings.h"
#include "engine/platform/codecs.h"
#include "engine/platform/data_folder.h"
#include "framework/web/download_component.h"
#include "services/service_settings.h"
#include "util/time/timer.h"

namespace kelvario {

KV_REGISTER_COMPONENT(DefaultDataTableUpdateHelper);

namespace {

using Helper = DefaultDataTableUpdateHelper;

constexpr std::string_view kPackageRoot = "Assets/Kelvario/";
constexpr std::string_view kTableSuffix = ".bytes";
// Compared with the error message of a failed download. This text alone leads to another try;
// other failures give up.
constexpr std::string_view kTimeout = "Timeout";
constexpr float kVersionsRetryDelay = 1;
// Which packaged tables were copied last. It tells a build with retuned tables from one of the same version number.
constexpr char kPackageHashKey[] = "UserGameData.UserPackagedTablesHash";

std::string PackagedVersionText() {
    const std::string asset = fmt::format("{}{}.json", kPackageRoot, Helper::VersionJsonPath);
    return Assets::Locate(asset) ? Assets::Read(asset) : "";
}

// Once the hash has been removed, this stays true until a complete copy or a finished update
// stores it again.
bool IsPackageNew() {
    return Player().IsDifferentVersion() ||
           Settings().GetString(kPackageHashKey) != Digest::Md5Hex(PackagedVersionText());
}

// An empty table of the kind that the file holds. Null unless the name is "Group<n>/<table>.bytes", so that no name
// from outside can reach the save or any other file.
std::shared_ptr<DataTableBase> TableForFile(std::string_view name) {
    for (int group = 0; group < kUserGroupCount; ++group) {
        const std::string folder = fmt::format("Group{}/", group);
        if (name.starts_with(folder) && name.ends_with(kTableSuffix)) {
            // "Group0/Map.bytes" has 16 characters; without the 7 of "Group0/" and the 6 of
            // ".bytes", "Map" is left.
            const std::string_view table =
                name.substr(folder.size(), name.size() - folder.size() - kTableSuffix.size());
            // A dot or a slash fails here, so "Group0/../Map.bytes" gives no table. The parameter
            // is an unsigned char because std::isalnum is undefined for negative values.
            const bool isPlain =
                std::ranges::all_of(table, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
            return isPlain ? DataTableExtension::CreateTable(table) : nullptr;
        }
    }
    return nullptr;
}

// The suffix goes behind the whole path, so the temporary file lies in the folder of the final
// one.
std::string TempPathOf(std::string_view name) {
    return DataFolder::PathOf(name) + Helper::UpdateTempFileSuffix;
}

// What is wrong with a downloaded table; empty if nothing is.
std::string FaultOfDownload(const std::string& name) {
    try {
        // Only names for which TableForFile gave a table in BeginUpdate are downloaded, which is
        // why the pointer is used unchecked. An unreadable file is parsed as empty bytes.
        const std::shared_ptr<DataTableBase> table = TableForFile(name);
        table->ParseBytes(Files::Read(TempPathOf(name)).value_or(""));
        return table->Count() > 0 ? "" : name + " is empty";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The copy is not synced: there are hundreds, and a damaged one is noticed and replaced when it is read.
bool CopyPackagedTable(const std::string& name) {
    const std::string path = DataFolder::PathOf(name);
    const std::string tempPath = path + Helper::CopyTempFileSuffix;
    try {
        const std::string bytes = Assets::Read(fmt::format("{}DataTables/Bytes/{}", kPackageRoot, name));
        Files::MakeFolders(Files::FolderOf(path));
        std::ofstream file(tempPath, std::ios::binary);
        file << bytes;
        // Closing writes out what is still buffered, so a late failure, such as a full disk, shows
        // in the state tested next.
        file.close();
        // The file takes its final name only after the whole write has succeeded; until then an
        // earlier copy stays as it was.
        if (!file || !Files::Rename(tempPath, path)) {
            throw std::runtime_error("cannot write " + path);
        }
        return true;
    } catch (const std::exception& error) {
        Log::Error("Copy data table error: {}", error.what());
        Files::Remove(tempPath);
        return false;
    }
}

// Whether the record names the packaged table itself, rather than one of an update.
bool IsPackaged(const SingleDataTableInfoModel& asset) {
    const std::string packaged = fmt::format("{}DataTables/Bytes/{}", kPackageRoot, asset.name);
    return Assets::Locate(packaged) && Digest::Md5Hex(Assets::Read(packaged)) == asset.hash;
}

// "1.2.5" becomes 125. A text that is no number without its dots gives none.
std::optional<int> VersionNumber(std::string_view version) {
    return Numbers::Parse<int>(Strings::ReplaceAll(version, ".", ""));
}

}  // namespace

// Only the record is replaced here. The files follow in CopyAllLocalDataTable, which sees from the
// removed hash that they are due.
void DefaultDataTableUpdateHelper::OnCreate() {
    m_VersionInfo = Player().DataTableVersionInfo();
    if (!m_VersionInfo || IsPackageNew()) {
        ResetVersionInfoFromPackage();
    }
    Events().Subscribe(this, &Helper::OnDownloadSuccess);
    Events().Subscribe(this, &Helper::OnDownloadFailure);
}

// The record and the files no longer match until all of them have been copied.
void DefaultDataTableUpdateHelper::ResetVersionInfoFromPackage() {
    // A damaged list leaves the former record in place. Without one m_VersionInfo stays empty,
    // which the copying and the updating both test for.
    if (auto packaged = ParseDocument<DataTableUpdateClientModel>(PackagedVersionText(),
                                                                  "The list of packaged tables is damaged: ")) {
        m_VersionInfo = std::move(packaged);
        Player().SetDataTableVersionInfo(*m_VersionInfo);
        Settings().RemoveSetting(kPackageHashKey);
    }
}

// A copy cut short between two rows still reads as a table, only with rows missing. A copy of a packaged table must
// therefore match its record; one that came with an update was checked when it arrived. Every start reads them all,
// side by side.
bool DefaultDataTableUpdateHelper::HasEveryFileIntact() const {
    const auto& assets = m_VersionInfo->assets;
    // Not a vector of bool: that packs its elements into shared bits, and parallel writes to
    // neighbours would collide.
    std::vector<char> isIntact(assets.size());
    RunInParallel(assets.size(), [&](std::size_t index) {
        const SingleDataTableInfoModel& asset = assets[index];
        const auto bytes = Files::Read(DataFolder::PathOf(asset.name));
        // A missing file fails at once. IsPackaged reads the packaged file too, so it comes last
        // and runs only when the hash differs.
        isIntact[index] = bytes && (Digest::Md5Hex(*bytes) == asset.hash || !IsPackaged(asset));
        if (!isIntact[index]) {
            Log::Warning("The copy of the table {} is {}, so the packaged tables are copied again.", asset.name,
                         bytes ? "damaged" : "missing");
        }
    });
    return std::ranges::all_of(isIntact, [](char intact) { return intact != 0; });
}

void DefaultDataTableUpdateHelper::CopyAllLocalDataTable(std::function<void()> onComplete) {
    // HasEveryFileIntact needs a record and reads every file, so it comes last and is skipped when
    // the package is new anyway.
    if (m_VersionInfo && DataFolder::IsOpen() && (IsPackageNew() || !HasEveryFileIntact())) {
        // The pending update was built on the record that is about to be replaced.
        DropUpdate("the packaged tables are being restored");
        ResetVersionInfoFromPackage();
        bool copiedAll = true;
        for (const SingleDataTableInfoModel& asset : m_VersionInfo->assets) {
            // A listed name that is no table is passed over without counting as a failure. A
            // failed copy does not keep the others from being tried.
            if (TableForFile(asset.name) && !CopyPackagedTable(asset.name)) {
                copiedAll = false;
            }
        }
        // Version and hash vouch for a complete copy, so one failed file keeps both from being
        // stored.
        if (copiedAll) {
            Player().SetVersion(Product::kVersion);
            Settings().SetString(kPackageHashKey, Digest::Md5Hex(PackagedVersionText()));
        }
        Settings().Save();
    }
    // Called also when there was nothing to copy or a copy failed.
    if (onComplete) {
        onComplete();
    }
}

void DefaultDataTableUpdateHelper::FetchServerVersion() {
    if (!DataFolder::IsOpen() || ServiceSettings::Origin().empty()) {
        return;
    }
    const std::string path = TempPathOf("versions");
    // What is read on success must come from this download, not from a leftover.
    Files::Remove(path);
    // A second fetch replaces the id; the events of the first then match nothing here and are
    // ignored.
    m_VersionInfoDownloadId =
        GameComponentCenter::Download->AddDownload(path, ServiceSettings::TableStoreUrl() + ServerJsonName);
}

bool DefaultDataTableUpdateHelper::IsTargetVersion(std::string_view versionRange) {
    const std::vector<std::string> bounds = Strings::Split(versionRange, '~');
    const std::optional<int> least = VersionNumber(bounds.front());
    const std::optional<int> most = VersionNumber(bounds.back());
    // "1.0.0~1.2.5" gives 100 and 125, both inclusive, so 1.1.0 with its 110 lies inside.
    if (bounds.size() != 2 || !least || !most) {
        Log::Error("version range format is invalid!!!");
        return false;
    }
    const std::optional<int> running = VersionNumber(Product::kVersion);
    // An empty optional sorts before every number, so a running version that cannot be read lies
    // in no range.
    return least <= running && running <= most;
}

void DefaultDataTableUpdateHelper::OnDownloadSuccess(const DownloadSuccessEventArgs& event) {
    if (event.SerialId == m_VersionInfoDownloadId) {
        const std::string text = Files::Read(event.DownloadPath).value_or("");
        Files::Remove(event.DownloadPath);
        UpdateLocalVersion(ParseDocument<DataTableUpdateServerModel>(text, "The table store's versions are damaged: "));
        return;
    }
    // An id that is neither that of the list nor in m_DataTableDownloads is left alone.
    const std::optional<std::string> name = TakeDownload(event.SerialId);
    if (!name) {
        return;
    }
    // The update was dropped while this file was still on its way.
    if (!m_Update) {
        Files::Remove(TempPathOf(*name));
    } else if (const std::string fault = FaultOfDownload(*name); !fault.empty()) {
        DropUpdate(fault);
    } else if (m_Update->outstanding.erase(*name); m_Update->outstanding.empty()) {
        ConvertTempFileToFormal();
    }
}

void DefaultDataTableUpdateHelper::OnDownloadFailure(const DownloadFailureEventArgs& event) {
    const bool timedOut = event.ErrorMessage == kTimeout;
    if (event.SerialId == m_VersionInfoDownloadId) {
        Files::Remove(event.DownloadPath);
        if (timedOut) {
            // The list is asked for again after 1 second, a table after 60. A table that timed out
            // stays in `outstanding`, so the update remains pending meanwhile.
            TimerExtensions::DelayAction(this, kVersionsRetryDelay, [this] { FetchServerVersion(); });
        } else {
            Log::Warning("fetch server version failed: {}!!!", event.ErrorMessage);
        }
    } else if (const std::optional<std::string> name = TakeDownload(event.SerialId)) {
        Files::Remove(TempPathOf(*name));
        if (timedOut) {
            // The name is captured by value, since the optional is gone when the timer fires.
            TimerExtensions::DelayAction(this, RetryDelay, [this, name] { DownloadTable(*name); });
        } else {
            DropUpdate(event.ErrorMessage);
        }
    }
}

void DefaultDataTableUpdateHelper::UpdateLocalVersion(const std::optional<DataTableUpdateServerModel>& serverModel) {
    if (!serverModel || !m_VersionInfo) {
        Log::Error("data missing!!!");
        return;
    }
    // Downloads left from a dropped update must end first: they are told apart only by file name
    // and would pass for files of the new one.
    if (IsUpdating() || !m_DataTableDownloads.empty()) {
        return;
    }
    // The first range that holds the running version wins, even if a later one holds it too.
    const auto release =
        std::ranges::find_if(serverModel->versions, IsTargetVersion, &ServerVersionModel::verison_range);
    if (release != serverModel->versions.end() && release->update_time > m_VersionInfo->update_time) {
        BeginUpdate(*release);
    }
}

void DefaultDataTableUpdateHelper::BeginUpdate(const ServerVersionModel& release) {
    PendingUpdate update{*m_VersionInfo, {}, {}};
    std::vector<SingleDataTableInfoModel>& assets = update.record.assets;
    for (const SingleDataTableInfoModel& published : release.assets) {
        if (!TableForFile(published.name)) {
            Log::Warning("The table store lists '{}', which is no table.", published.name);
            continue;
        }
        // Say the record has A and B, and the release lists A unchanged, B with another hash and a
        // new C. Then A is skipped, B's hash is replaced, C is added, and B and C are downloaded.
        const auto local = std::ranges::find(assets, published.name, &SingleDataTableInfoModel::name);
        if (local == assets.end()) {
            assets.push_back(published);
        } else if (local->hash != published.hash) {
            local->hash = published.hash;
        } else {
            continue;
        }
        // A name listed twice is inserted only once, so `changed` holds no duplicates.
        if (update.outstanding.insert(published.name).second) {
            update.changed.push_back(published.name);
        }
    }
    update.record.update_time = release.update_time;
    for (SingleDataTableInfoModel& asset : assets) {
        asset.update_time = release.update_time;
    }

    // Has to be set before the first DownloadTable, which refuses names that are not outstanding.
    // The loop walks the local copy, which stays valid should m_Update be dropped meanwhile.
    m_Update = update;
    for (const std::string& name : update.changed) {
        DownloadTable(name);
    }
    // With no file to wait for, no download event would finish the update; only the newer time is
    // recorded.
    if (update.changed.empty()) {
        ConvertTempFileToFormal();
    }
}

void DefaultDataTableUpdateHelper::DownloadTable(const std::string& name) {
    // A delayed retry may come after its update was dropped.
    if (!m_Update || !m_Update->outstanding.contains(name)) {
        return;
    }
    const std::string path = TempPathOf(name);
    Files::MakeFolders(Files::FolderOf(path));
    m_DataTableDownloads[GameComponentCenter::Download->AddDownload(path, ServiceSettings::TableStoreUrl() + name)] =
        name;
}

std::optional<std::string> DefaultDataTableUpdateHelper::TakeDownload(int serialId) {
    // Extracting removes the entry with the lookup, so a download is answered once and an empty
    // map means that none is under way.
    const auto download = m_DataTableDownloads.extract(serialId);
    return download ? std::optional(download.mapped()) : std::nullopt;
}

void DefaultDataTableUpdateHelper::ConvertTempFileToFormal() {
    // Should the moves break off, old and new files lie mixed. Without the hash the next start restores the packaged
    // ones.
    const std::string packageHash = Settings().GetString(kPackageHashKey);
    Settings().RemoveSetting(kPackageHashKey);
    // Saved before the first move; otherwise a break-off would leave the old hash on disk and the
    // mixed files would go unnoticed.
    Settings().Save();
    for (const std::string& name : m_Update->changed) {
        if (!Files::Rename(TempPathOf(name), DataFolder::PathOf(name))) {
            DropUpdate("cannot replace " + name);
            // The hash is already gone, so this restores the packaged tables at once instead of
            // waiting for the next start.
            CopyAllLocalDataTable({});
            return;
        }
    }
    // Emptied before the callback, so IsUpdating is already false when it runs.
    const PendingUpdate update = *std::exchange(m_Update, std::nullopt);
    m_VersionInfo = update.record;
    Player().SetDataTableVersionInfo(update.record);
    // The package itself has not changed. With its hash back, the next start does not copy the
    // packaged tables over the update.
    Settings().SetString(kPackageHashKey, packageHash);
    Settings().Save();
    if (OnForceUpdateComplete && !update.changed.empty()) {
        OnForceUpdateComplete();
    }
}

// The saved record still names the old release, so the next start tries again.
void DefaultDataTableUpdateHelper::DropUpdate(std::string_view reason) {
    // Does nothing without a pending update. Downloads still running are not stopped;
    // OnDownloadSuccess deletes their files as they arrive.
    if (const std::optional<PendingUpdate> update = std::exchange(m_Update, std::nullopt)) {
        Log::Error("data update fail: {}!!!", reason);
        for (const std::string& name : update->changed) {
            Files::Remove(TempPathOf(name));
        }
    }
}

}  // namespace kelvario
