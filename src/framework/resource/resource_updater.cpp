/*
 * Brings the installed files in the data folder to the state of a published list.
 * UpdateVersionList stores that list, CheckResources compares it with the files at hand and leaves
 * its findings in m_Published, m_Missing and m_Obsolete, and UpdateResources works from those
 * three members, so it needs a CheckResources before it. Downloads gather in the incoming folder
 * until the last one has arrived; then Install moves them over, records the new list and mounts
 * the folder. Progress is told through events, the outcome through futures.
 */
#include "framework/resource/resource_updater.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/product.h"
#include "engine/core/strings.h"
#include "engine/platform/codecs.h"
#include "engine/platform/http.h"
#include "framework/base/framework.h"
#include "framework/base/framework_error.h"
#include "framework/event/event_component.h"
#include "framework/io/file_system_component.h"

namespace kelvario {
namespace {

using Store = FileSystemComponent;

// All inside the data folder.
constexpr const char* kInstalledFolder = "Resources/Installed";
// Downloads wait here, already unpacked, until Install moves them. They outlast a failed update,
// which lets the next attempt skip them.
constexpr const char* kIncomingFolder = "Resources/Incoming";
constexpr const char* kPublishedList = "Resources/Published.json";

constexpr double kSecondsBetweenRetries = 0.5;

// Named for the game's version: files that were installed for another one must not lie over this package.
std::string InstalledList() {
    return fmt::format("Resources/Installed-{}.json", Product::kVersion);
}

std::string InFolder(const char* folder, const std::string& name) {
    return Store::PathOf(fmt::format("{}/{}", folder, name));
}

std::optional<VersionList> ReadList(const std::string& name) {
    return VersionList::Parse(Files::Read(Store::PathOf(name)).value_or(""));
}

// Reads the whole file and compares its length and hash. A missing path or an unreadable file
// counts as not held.
bool Holds(const std::optional<std::string>& path, const ResourceInfo& resource) {
    const auto bytes = path ? Files::Read(*path) : std::nullopt;
    return bytes && resource.Check.Matches(*bytes);
}

std::string AddressOf(const std::string& prefix, const std::string& name) {
    std::string address = prefix;
    for (const std::string& step : Strings::Split(name, '/')) {
        address += "/" + Url::Escape(step);
    }
    return address;
}

void MountInstalled() {
    Assets::Mount(Store::PathOf(kInstalledFolder));
    // Without this, assets loaded before the mount would go on being served from the cache in
    // place of the installed files.
    Assets::ClearCache();
}

EventComponent& Events() {
    return Framework::Require<EventComponent>();
}

}  // namespace

// Tests for equality, not for order: a stored list of version 12 needs an update when the latest
// is 11, just as one of version 10 does. So does a list that cannot be read.
CheckVersionListResult ResourceUpdater::CheckVersionList(int latestInternalResourceVersion) const {
    const auto list = ReadList(kPublishedList);
    const bool isCurrent = list && list->InternalResourceVersion == latestInternalResourceVersion;
    return isCurrent ? CheckVersionListResult::Updated : CheckVersionListResult::NeedUpdate;
}

Future<bool> ResourceUpdater::UpdateVersionList(const FileCheck& announced) {
    const Promise<bool> done;
    const auto fail = [done](const std::exception& error) { done.Fail(FrameworkError(error.what())); };
    const auto store = [done, fail](const std::string& text) {
        try {
            // Parsed before it is written, so a malformed download never replaces the list stored
            // earlier.
            if (!VersionList::Parse(text)) {
                throw FrameworkError("The version list is malformed.");
            }
            Store::WriteFile(kPublishedList, text);
            done.Fulfil(true);
        } catch (const FrameworkError& error) {
            fail(error);
        }
    };
    Fetch(VersionList::kFileName, announced).Then(this, store, fail);
    return done.GetFuture();
}

// Judges the files against the list that Install wrote for this game version. When that list
// cannot be read, an empty one stands in, and every installed file is treated as damaged. Files
// the list does not name are removed too.
bool ResourceUpdater::VerifyResources() {
    const VersionList installed = ReadList(InstalledList()).value_or(VersionList());
    const std::string folder = Store::PathOf(kInstalledFolder);
    const std::vector<std::string> names = Files::List(folder);
    Events().Fire(this, ResourceVerifyStartEventArgs::Create(static_cast<int>(names.size())));
    bool areAllWhole = true;
    for (const std::string& name : names) {
        const ResourceInfo* resource = installed.Find(name);
        const std::string path = folder + "/" + name;
        if (resource && Holds(path, *resource)) {
            Events().Fire(this, ResourceVerifySuccessEventArgs::Create(name));
        } else {
            areAllWhole = false;
            Files::Remove(path);
            Events().Fire(this, ResourceVerifyFailureEventArgs::Create(name));
        }
    }
    return areAllWhole;
}

CheckResourcesResult ResourceUpdater::CheckResources() {
    m_Published = ReadList(kPublishedList).value_or(VersionList());
    m_Missing.clear();
    // Starts with everything installed; the loop strikes out what is still wanted. With a, b and c
    // installed and a list of a unchanged and b changed, neither held by the package, b ends up
    // missing and c obsolete, so updateCount and removedCount are both 1.
    m_Obsolete = Files::List(Store::PathOf(kInstalledFolder));
    CheckResourcesResult result;
    for (const ResourceInfo& resource : m_Published.Resources) {
        // Skipping ahead of the erase keeps the name in m_Obsolete, so an installed copy that is
        // no longer needed gets removed.
        if (Holds(Assets::Locate(Assets::Root() + resource.Name), resource)) {
            continue;
        }
        std::erase(m_Obsolete, resource.Name);
        if (!Holds(InFolder(kInstalledFolder, resource.Name), resource)) {
            m_Missing.push_back(resource);
            result.updateTotalLength += resource.Check.Length;
            result.updateTotalCompressedLength += resource.Check.CompressedLength;
        }
    }
    result.removedCount = static_cast<int>(m_Obsolete.size());
    result.updateCount = static_cast<int>(m_Missing.size());
    // With nothing to fetch, Install can run at once to drop obsolete files and record the list.
    // If it fails, the files that pass verification are mounted instead.
    if (m_Missing.empty() && !Install()) {
        UseInstalledResources();
    }
    return result;
}

Future<bool> ResourceUpdater::UpdateResources() {
    const Promise<bool> done;
    StartRoutine(FetchAll(done));
    return done.GetFuture();
}

void ResourceUpdater::UseInstalledResources() {
    // Verifies before mounting, so that a damaged file does not come to lie over the packaged one.
    VerifyResources();
    MountInstalled();
}

Future<std::string> ResourceUpdater::Fetch(const std::string& name, const FileCheck& check) {
    const Promise<std::string> bytes;
    const HttpRequest request{.url = AddressOf(m_UpdatePrefixUri, name), .maxReplyBytes = Gzip::kDefaultMaxBytes};
    // m_Request remembers only the latest request, and FetchWithRetries reads its progress from
    // there, so fetches must not overlap. The reply is checked and unpacked before the promise is
    // fulfilled; whoever gets the bytes has the plain file.
    m_Request = Http::Send(this, request, [bytes, check](const HttpReply& reply) {
        try {
            if (!reply.IsSuccess()) {
                throw FrameworkError(reply.error);
            }
            bytes.Fulfil(check.Unpack(reply.body));
        } catch (const std::exception& error) {
            bytes.Fail(FrameworkError(error.what()));
        }
    });
    return bytes.GetFuture();
}

// Stops at the first file that has used up its retries. The future then yields false instead of
// failing, and what has arrived stays in the incoming folder. The success event is fired for files
// kept from an earlier attempt too, so listeners can count up to the full number.
Routine ResourceUpdater::FetchAll(Promise<bool> done) {
    try {
        for (const ResourceInfo& resource : m_Missing) {
            // What an earlier attempt got is kept.
            if (!Holds(InFolder(kIncomingFolder, resource.Name), resource)) {
                co_await FetchWithRetries(resource);
            }
            Events().Fire(this, ResourceUpdateSuccessEventArgs::Create(resource.Name, resource.Check.CompressedLength));
        }
        done.Fulfil(Install());
    } catch (const FrameworkError&) {
        done.Fulfil(false);
    }
}

// The resource is taken by value because the routine is suspended across frames and must not
// depend on a reference into m_Missing. With kUpdateRetryCount at 3, retryCount runs from 0 to 3:
// up to four attempts with three pauses of half a second between them.
Routine ResourceUpdater::FetchWithRetries(ResourceInfo resource) {
    for (int retryCount = 0;; ++retryCount) {
        Events().Fire(this, ResourceUpdateStartEventArgs::Create(resource.Name));
        const Future<std::string> bytes = Fetch(resource.Name, resource.Check);
        while (!bytes.IsDone()) {
            // Fired once per frame while bytes are known, so the same length may be reported
            // repeatedly; nothing is fired while the count is zero.
            if (const auto received = static_cast<int>(Http::BytesReceived(m_Request))) {
                Events().Fire(this, ResourceUpdateChangedEventArgs::Create(resource.Name, received));
            }
            co_await NextFrame();
        }
        try {
            // Get throws the error of a failed fetch, so a bad download and a failed write share
            // the retry below.
            Store::WriteFile(fmt::format("{}/{}", kIncomingFolder, resource.Name), bytes.Get());
            co_return;
        } catch (const FrameworkError& error) {
            Events().Fire(
                this, ResourceUpdateFailureEventArgs::Create(resource.Name, AddressOf(m_UpdatePrefixUri, resource.Name),
                                                             retryCount, kUpdateRetryCount, error.what()));
            if (retryCount == kUpdateRetryCount) {
                throw;
            }
        }
        co_await RealSeconds(kSecondsBetweenRetries);
    }
}

// Should the game be killed half way, the next verification drops whatever the installed list does not vouch for.
bool ResourceUpdater::Install() {
    for (const std::string& name : m_Obsolete) {
        Files::Remove(InFolder(kInstalledFolder, name));
    }
    const bool areMoved = std::ranges::all_of(m_Missing, [](const ResourceInfo& resource) {
        return Files::Rename(InFolder(kIncomingFolder, resource.Name), InFolder(kInstalledFolder, resource.Name));
    });
    // The list is written only after the last file is in place, so it never vouches for a file
    // that was not moved. all_of stops at the first move that fails, and the mount is then left
    // out.
    if (!areMoved || !Files::WriteAtomically(Store::PathOf(InstalledList()), m_Published.Write())) {
        return false;
    }
    MountInstalled();
    return true;
}

}  // namespace kelvario
