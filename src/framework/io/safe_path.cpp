/*
 * Judges paths by their text, looking for forbidden steps and for the data folder in front.
 */
#include "framework/io/safe_path.h"

#include "engine/platform/data_folder.h"

namespace kelvario::SafePath {

bool StaysInside(std::string_view relativePath) {
    // The added slashes make the first and last steps look like inner ones: ".." becomes "/../",
    // and both "" and "/a" produce "//".
    const std::string steps = "/" + std::string(relativePath) + "/";
    const auto contains = [&steps](auto piece) { return steps.find(piece) != std::string::npos; };
    return !contains("//") && !contains("/../") && !contains("/./") && !contains('\\') && !contains('\0');
}

std::optional<std::string> WithinDataFolder(std::string_view path) {
    // The slash at the end keeps "data2/x" from counting as inside "data".
    const std::string folder = DataFolder::Path() + "/";
    if (!DataFolder::IsOpen() || !path.starts_with(folder) || !StaysInside(path.substr(folder.size()))) {
        return std::nullopt;
    }
    return std::string(path.substr(folder.size()));
}

}  // namespace kelvario::SafePath
