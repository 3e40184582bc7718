#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace kelvario {

// Content that is missing or malformed. The message names the file and, where there is one, the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(std::string_view file, int line, std::string_view message);
};

// The compiled content, by asset path. Loading is synchronous and cached for the run; the framework's resource module
// puts its asynchronous face on top. A kind of asset is a class with
//     static std::shared_ptr<const T> Load(const std::string& path);    // throws ContentError
//     static constexpr std::string_view kFolder, kExtension;            // how content names it: see PathOf
// and, when it is not simply a file of that path, `static bool Exists(const std::string& path)`.
namespace Assets {

// What every asset path begins with, such as "Assets/Game/". Empty until it is set.
void SetRoot(std::string root);
const std::string& Root();

// Adds a folder that holds what lies below the root. A later folder wins over an earlier one.
void Mount(std::string folder);

// The file behind an asset path. A path that leaves the root has none.
std::optional<std::string> Locate(std::string_view path);

// The asset paths of the files below an asset folder (given with its closing '/'), sorted.
std::vector<std::string> List(std::string_view folder);

// Throws ContentError when there is no such file.
std::string Read(std::string_view path);

// Forgets what was loaded, for when the files have changed. Assets in use stay valid.
void ClearCache();

std::string PathOf(std::string_view name, std::string_view folder, std::string_view extension);

// The path for a name as content writes it: below T's usual folder, or below the root when it starts with '/'.
template <class T>
std::string PathOf(std::string_view name) {
    return PathOf(name, T::kFolder, T::kExtension);
}

using AnyAsset = std::shared_ptr<const void>;
AnyAsset LoadCached(const std::type_info& type, const std::string& path, AnyAsset (*load)(const std::string&));

template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
    const auto load = [](const std::string& missing) -> AnyAsset { return T::Load(missing); };
    return std::static_pointer_cast<const T>(LoadCached(typeid(T), path, load));
}

template <class T>
std::shared_ptr<const T> LoadNamed(std::string_view name) {
    return Load<T>(PathOf<T>(name));
}

template <class T>
bool Exists(const std::string& path) {
    if constexpr (requires { T::Exists(path); }) {
        return T::Exists(path);
    } else {
        return Locate(path).has_value();
    }
}

}  // namespace Assets

}  // namespace kelvario
