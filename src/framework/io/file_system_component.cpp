/*
 * Reads and writes whole files by a name relative to the data folder, with both operations going
 * through PathOf before they touch a file.
 */
#include "framework/io/file_system_component.h"

#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "framework/base/framework_error.h"
#include "framework/io/safe_path.h"

namespace kelvario {

std::string FileSystemComponent::PathOf(std::string_view name) {
    // A data folder that is not open gives the same error as a refused name.
    if (!DataFolder::IsOpen() || !SafePath::StaysInside(name)) {
        throw FrameworkError("'{}' names no file inside the data folder.", name);
    }
    return DataFolder::PathOf(name);
}

std::optional<std::string> FileSystemComponent::ReadFile(std::string_view name) {
    const std::string path = PathOf(name);
    auto bytes = Files::Read(path);
    // A failed read alone does not tell a missing file from an unreadable one, so existence
    // decides between an empty result and an error.
    if (!bytes && Files::Exists(path)) {
        throw FrameworkError("{} cannot be read.", path);
    }
    return bytes;
}

void FileSystemComponent::WriteFile(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    if (!Files::WriteAtomically(path, bytes)) {
        throw FrameworkError("{} cannot be written.", path);
    }
}

}  // namespace kelvario
