/*
 * Checks files against their announced length and hash, and converts the list of published files
 * from and to JSON. Unpack tests a download both before and after decompressing it, using the same
 * comparison as Matches. Parse accepts a list as a whole or not at all, and Write produces the
 * member names that Parse reads.
 */
#include "framework/resource/version_list.h"

#include <algorithm>

#include "engine/platform/codecs.h"
#include "engine/platform/json.h"
#include "framework/base/framework_error.h"
#include "framework/io/safe_path.h"

namespace kelvario {
namespace {

// The CRC is compared as a signed int, the form in which the list carries it: 0xFFFFFFFF appears
// as -1. The length comes first, so bytes of the wrong size are not hashed.
bool HasLengthAndHash(std::string_view bytes, int length, int hashCode) {
    return std::ssize(bytes) == length && static_cast<int>(Digest::Crc32(bytes)) == hashCode;
}

}  // namespace

FileCheck FileCheck::Of(std::string_view bytes, std::string_view compressed) {
    return {static_cast<int>(bytes.size()), static_cast<int>(Digest::Crc32(bytes)), static_cast<int>(compressed.size()),
            static_cast<int>(Digest::Crc32(compressed))};
}

bool FileCheck::Matches(std::string_view bytes) const {
    return HasLengthAndHash(bytes, Length, HashCode);
}

std::string FileCheck::Unpack(std::string_view compressed) const {
    // Tested before decompressing, so a truncated or altered download is turned down without being
    // unpacked.
    if (!HasLengthAndHash(compressed, CompressedLength, CompressedHashCode)) {
        throw FrameworkError("The download does not have the announced length and hash code.");
    }
    std::string bytes = Gzip::Decompress(compressed);
    if (!Matches(bytes)) {
        throw FrameworkError("The unpacked download does not have the announced length and hash code.");
    }
    return bytes;
}

std::optional<VersionList> VersionList::Parse(std::string_view text) {
    using JsonUtility::GetInt;
    const std::optional<Json> json = JsonUtility::ParseObject(text);
    // An empty array is a valid list without files, whereas an absent member or one of another
    // type is not.
    if (!json || !JsonUtility::Member(*json, "Resources").is_array()) {
        return std::nullopt;
    }
    VersionList list{GetInt(*json, "InternalResourceVersion"), {}};
    for (const Json& entry : JsonUtility::GetArray(*json, "Resources")) {
        const std::string name = JsonUtility::GetString(entry, "Name");
        // One bad entry rejects the whole list. Names become paths in the data folder, hence the
        // check that they stay inside, and a duplicate would be hidden from Find, which stops at
        // the first match.
        if (!SafePath::StaysInside(name) || list.Find(name)) {
            return std::nullopt;
        }
        list.Resources.push_back({name,
                                  {GetInt(entry, "Length"), GetInt(entry, "HashCode"),
                                   GetInt(entry, "CompressedLength"), GetInt(entry, "CompressedHashCode")}});
    }
    return list;
}

std::string VersionList::Write() const {
    Json resources = Json::array();
    for (const auto& [name, check] : Resources) {
        resources.push_back({{"Name", name},
                             {"Length", check.Length},
                             {"HashCode", check.HashCode},
                             {"CompressedLength", check.CompressedLength},
                             {"CompressedHashCode", check.CompressedHashCode}});
    }
    return JsonUtility::Write({{"InternalResourceVersion", InternalResourceVersion}, {"Resources", resources}});
}

// Null when the name is not listed. The pointer goes into Resources and holds only until that
// vector changes.
const ResourceInfo* VersionList::Find(std::string_view name) const {
    const auto found = std::ranges::find(Resources, name, &ResourceInfo::Name);
    return found == Resources.end() ? nullptr : &*found;
}

}  // namespace kelvario
