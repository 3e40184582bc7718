/*
 * Publishes the files of the operator's resource folder for download. A client starts with
 * version.json, which gives the version and the checks of the list; the list in turn gives lengths
 * and hashes for each file. List and files are sent compressed, version.json as plain text. The
 * list is built anew for each request that needs it, so a file put into the folder shows up
 * without a restart.
 */
#include "engine/core/files.h"
#include "engine/core/product.h"
#include "engine/platform/codecs.h"
#include "engine/platform/json.h"
#include "framework/resource/version_list.h"
#include "standins/service/service_context.h"
#include "standins/service/service_router.h"
#include "standins/service/service_routes.h"

namespace kelvario {
namespace {

constexpr const char* kAddress = "/KR/resources/Android";
constexpr const char* kOwnResources = "resources/";

// The version is the hash of the list, so that any change of a file is a new version.
VersionList PublishedList(const ServiceContext& context) {
    VersionList list;
    if (context.Options().folder.empty()) {
        return list;
    }
    for (const std::string& name : Files::List(context.Options().folder + "/" + kOwnResources)) {
        // A file that cannot be read is left out of the list, and the others are still published.
        if (const auto bytes = context.OwnFile(kOwnResources + name)) {
            list.Resources.push_back({name, FileCheck::Of(*bytes, Gzip::Compress(*bytes))});
        }
    }
    // Hashed before the version is set, so the version does not depend on itself. The shift drops
    // the lowest bit to fit a non-negative int: 0xFFFFFFFF becomes 2147483647.
    list.InternalResourceVersion = static_cast<int>(Digest::Crc32(list.Write()) >> 1);
    return list;
}

std::string VersionDocument(const VersionList& list) {
    // The checks must describe the very text that ResourceStoreFile sends for the list, so both
    // come from Write.
    const std::string text = list.Write();
    const FileCheck check = FileCheck::Of(text, Gzip::Compress(text));
    return JsonUtility::Write({{"ForceUpdateGame", false},
                               {"LatestGameVersion", Product::kVersion},
                               {"InternalGameVersion", 1},
                               {"InternalResourceVersion", list.InternalResourceVersion},
                               {"UpdatePrefixUri", kAddress},
                               {"VersionListLength", check.Length},
                               {"VersionListHashCode", check.HashCode},
                               {"VersionListCompressedLength", check.CompressedLength},
                               {"VersionListCompressedHashCode", check.CompressedHashCode}});
}

// None when there is no such file or OwnFile turns the name down.
std::optional<std::string> ResourceStoreFile(const ServiceContext& context, const std::string& name) {
    if (name == "version.json") {
        return VersionDocument(PublishedList(context));
    }
    const auto bytes =
        name == VersionList::kFileName ? PublishedList(context).Write() : context.OwnFile(kOwnResources + name);
    return bytes ? std::optional(Gzip::Compress(*bytes)) : std::nullopt;
}

}  // namespace

// An operator publishes a file by putting it into the folder "resources", under its path in the compiled content.
void AddResourceStoreRoutes(ServiceRouter& router, ServiceContext& context) {
    router.Files(std::string(kAddress) + "/",
                 [&context](const std::string& name) { return ResourceStoreFile(context, name); });
}

}  // namespace kelvario
