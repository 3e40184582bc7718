#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvario {

// What a file must be, as it is used and as it travels compressed. A hash code is the CRC-32 of the bytes.
struct FileCheck {
    int Length = 0;
    int HashCode = 0;
    int CompressedLength = 0;
    int CompressedHashCode = 0;

    static FileCheck Of(std::string_view bytes, std::string_view compressed);

    bool Matches(std::string_view bytes) const;

    // The file inside a download. Throws when the download or its content is not what it must be.
    std::string Unpack(std::string_view compressed) const;
};

// One published file, named by its path below the content's root.
struct ResourceInfo {
    std::string Name;
    FileCheck Check;
};

// The files that are published to take the place of the packaged ones or to join them.
struct VersionList {
    // Its name at the update address.
    static constexpr const char* kFileName = "VersionList.dat";

    int InternalResourceVersion = 0;
    std::vector<ResourceInfo> Resources;

    // Nothing for a text that is no such list, or that names a file outside the content.
    static std::optional<VersionList> Parse(std::string_view text);
    std::string Write() const;

    const ResourceInfo* Find(std::string_view name) const;
};

}  // namespace kelvario
