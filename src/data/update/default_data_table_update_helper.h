#pragma once

#include <map>
#include <optional>
#include <set>

#include "data/update/data_table_versions.h"
#include "framework/data_table/data_table_component.h"

namespace kelvario {

struct DownloadFailureEventArgs;
struct DownloadSuccessEventArgs;

// Keeps the table files in the data folder up to date. It copies the packaged ones there when the game's version has
// changed or one is missing, and it fetches newer ones from the table store. An update arrives whole or not at all:
// its files wait under temporary names, and the record of what the player has changes only once all are in place.
class DefaultDataTableUpdateHelper final : public DataTableUpdateHelperBase {
public:
    static constexpr char VersionJsonPath[] = "RemoteData/local_data_version";
    static constexpr char ServerJsonName[] = "versions.json";
    static constexpr char UpdateTempFileSuffix[] = "_update_temp_file";
    static constexpr char CopyTempFileSuffix[] = "_copy_temp_file";
    static constexpr float RetryDelay = 60;

    void CopyAllLocalDataTable(std::function<void()> onComplete) override;
    void FetchServerVersion() override;
    void CheckOnlineData() override {}

    // Whether "1.0.0~1.2.5" holds the running version. Versions are compared as numbers, without their dots.
    static bool IsTargetVersion(std::string_view versionRange);

    std::int64_t Version() const { return m_VersionInfo ? m_VersionInfo->update_time : 0; }
    bool IsUpdating() const { return m_Update.has_value(); }

    std::function<void()> OnForceUpdateComplete;

protected:
    void OnCreate() override;

private:
    // A release whose files are on their way.
    struct PendingUpdate {
        DataTableUpdateClientModel record;  // what the player has once it is applied
        std::vector<std::string> changed;
        std::set<std::string> outstanding;
    };

    void ResetVersionInfoFromPackage();
    bool HasEveryFileIntact() const;

    void OnDownloadSuccess(const DownloadSuccessEventArgs& event);
    void OnDownloadFailure(const DownloadFailureEventArgs& event);
    void UpdateLocalVersion(const std::optional<DataTableUpdateServerModel>& serverModel);
    void BeginUpdate(const ServerVersionModel& release);
    void DownloadTable(const std::string& name);
    std::optional<std::string> TakeDownload(int serialId);
    void ConvertTempFileToFormal();
    void DropUpdate(std::string_view reason);

    std::optional<DataTableUpdateClientModel> m_VersionInfo;
    int m_VersionInfoDownloadId = -1;
    std::map<int, std::string> m_DataTableDownloads;  // file names by serial id
    std::optional<PendingUpdate> m_Update;
};

}  // namespace kelvario
