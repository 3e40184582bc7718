#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/future.h"
#include "framework/base/framework_component.h"
#include "framework/event/game_event_args.h"
#include "framework/resource/version_list.h"

namespace kelvario {

struct ResourceVerifyStartEventArgs : GameEvent<ResourceVerifyStartEventArgs> {
    int Count{};
};

struct ResourceVerifySuccessEventArgs : GameEvent<ResourceVerifySuccessEventArgs> {
    std::string Name{};
};

struct ResourceVerifyFailureEventArgs : GameEvent<ResourceVerifyFailureEventArgs> {
    std::string Name{};
};

struct ResourceUpdateStartEventArgs : GameEvent<ResourceUpdateStartEventArgs> {
    std::string Name{};
};

struct ResourceUpdateChangedEventArgs : GameEvent<ResourceUpdateChangedEventArgs> {
    std::string Name{};
    int CurrentLength{};
};

struct ResourceUpdateSuccessEventArgs : GameEvent<ResourceUpdateSuccessEventArgs> {
    std::string Name{};
    int CompressedLength{};
};

struct ResourceUpdateFailureEventArgs : GameEvent<ResourceUpdateFailureEventArgs> {
    std::string Name{};
    std::string DownloadUri{};
    int RetryCount{};
    int TotalRetryCount{};
    std::string ErrorMessage{};
};

enum class CheckVersionListResult { Updated, NeedUpdate };

struct CheckResourcesResult {
    int removedCount = 0;
    int updateCount = 0;
    std::int64_t updateTotalLength = 0;
    std::int64_t updateTotalCompressedLength = 0;
};

// The machinery of the updatable resource mode. Published files are kept in the data folder, where they lie over the
// package. A download counts only when its length and hash are the announced ones, and nothing that is installed
// changes before every file of an update has arrived. The steps are meant to be called in the order they stand here.
class ResourceUpdater final : public FrameworkComponent {
public:
    static constexpr int kUpdateRetryCount = 3;

    // The address of the version list and the files, without a closing slash.
    void SetUpdatePrefixUri(std::string uri) { m_UpdatePrefixUri = std::move(uri); }

    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) const;

    // Fetches the list of published files. The future fails with the reason.
    Future<bool> UpdateVersionList(const FileCheck& announced);

    // Deletes every installed file that is damaged. False when there was one.
    bool VerifyResources();

    // Finds out what has to be fetched. When that is nothing, the published state is in use after the call.
    CheckResourcesResult CheckResources();

    // Fetches it, one file after the other and each with its retries. True once the published state is in use.
    Future<bool> UpdateResources();

    // For playing on without the update: uses what the last complete one installed.
    void UseInstalledResources();

private:
    Future<std::string> Fetch(const std::string& name, const FileCheck& check);
    Routine FetchAll(Promise<bool> done);
    Routine FetchWithRetries(ResourceInfo resource);
    bool Install();

    std::string m_UpdatePrefixUri;
    VersionList m_Published;
    std::vector<ResourceInfo> m_Missing;
    std::vector<std::string> m_Obsolete;
    std::int64_t m_Request = 0;
};

}  // namespace kelvario
