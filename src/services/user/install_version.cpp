#include "services/user/install_version.h"

#include "engine/platform/json.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace kelvario {
namespace {

constexpr std::string_view kInstallVersionHead = "__install_version__";
constexpr std::size_t kFewestComponents = 2;
constexpr std::size_t kMostComponents = 4;

// Compared component by component, so 1.2 is less than 1.2.0.
using Version = std::vector<int>;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

int ParseComponent(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    int number = -1;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || stop != text.data() + text.size() || number < 0) {
        throw std::invalid_argument("not a version");
    }
    return number;
}

Version ParseVersion(std::string_view text) {
    Version version;
    for (const std::string_view component : Split(text, '.')) {
        version.push_back(ParseComponent(component));
    }
    if (version.size() < kFewestComponents || version.size() > kMostComponents) {
        throw std::invalid_argument("not a version");
    }
    return version;
}

bool IsInRange(const Version& version, std::string_view range) {
    const std::vector<std::string_view> bounds = Split(range.substr(1, range.size() - 2), ',');
    const Version lower = ParseVersion(bounds.at(0));
    const Version upper = ParseVersion(bounds.at(1));
    return (range.front() == '[' ? version >= lower : version > lower) &&
           (range.back() == ']' ? version <= upper : version < upper);
}

void Resolve(Json& object, const Version& version) {
    std::vector<std::string> names;
    for (const auto& member : object.items()) {
        names.push_back(member.key());
    }
    for (const std::string& name : names) {
        if (object[name].is_object()) {
            Resolve(object[name], version);
        }
        if (name.find(kInstallVersionHead) == std::string::npos) {
            continue;
        }
        const Json block = std::move(object[name]);
        object.erase(name);
        if (IsInRange(version, std::string_view(name).substr(kInstallVersionHead.size()))) {
            object.update(block);
        }
    }
}

} // namespace

std::optional<std::string> ResolveVersionBlocks(std::string_view json, std::string_view installVersion) {
    std::optional<Json> root = JsonUtility::ParseObject(json);
    if (!root) {
        return std::nullopt;
    }
    try {
        Resolve(*root, ParseVersion(installVersion));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return JsonUtility::Write(*root);
}

} // namespace kelvario
