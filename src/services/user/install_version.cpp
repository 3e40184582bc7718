/*
 * Resolves version blocks in a JSON document by walking its objects recursively. Each block is
 * taken out of its object, and its members are merged back in when the install version lies in the
 * range written in the block's name. Errors in versions and ranges travel as exceptions up to
 * ResolveVersionBlocks, which turns them into none.
 */
#include "services/user/install_version.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kelvario {
namespace {

constexpr std::string_view kInstallVersionHead = "__install_version__";
constexpr std::size_t kFewestComponents = 2;
constexpr std::size_t kMostComponents = 4;

// Compared component by component, so 1.2 is less than 1.2.0.
using Version = std::vector<int>;

Version ParseVersion(std::string_view text) {
    Version version;
    for (const std::string& component : Strings::Split(text, '.')) {
        // A component that is no number becomes -1, which the check below rejects, so "1.x.0"
        // throws.
        version.push_back(Numbers::Parse<int>(component).value_or(-1));
    }
    // The size test comes first, so min is not called on an empty vector, which would be
    // undefined.
    if (version.size() < kFewestComponents || version.size() > kMostComponents || std::ranges::min(version) < 0) {
        throw std::invalid_argument("not a version");
    }
    return version;
}

bool IsInRange(const Version& version, std::string_view range) {
    // "[1.2.0,1.5.0)" is cut to "1.2.0,1.5.0" and split. 1.3.0 is inside, 1.2.0 too because of
    // "[", but 1.5.0 is not because of ")". Without a comma, at(1) throws.
    const std::vector<std::string> bounds = Strings::Split(range.substr(1, range.size() - 2), ',');
    const Version lower = ParseVersion(bounds.at(0));
    const Version upper = ParseVersion(bounds.at(1));
    return (range.front() == '[' ? version >= lower : version > lower) &&
           (range.back() == ']' ? version <= upper : version < upper);
}

void Resolve(Json& object, const Version& version) {
    // The names are collected first because the loop below erases and adds members, which must not
    // happen while iterating over them.
    std::vector<std::string> names;
    for (const auto& member : object.items()) {
        names.push_back(member.key());
    }
    for (const std::string& name : names) {
        if (object[name].is_object()) {
            // Going down first means that blocks nested inside a block are settled before it is
            // merged.
            Resolve(object[name], version);
        }
        if (name.find(kInstallVersionHead) == std::string::npos) {
            continue;
        }
        const Json block = std::move(object[name]);
        object.erase(name);
        if (IsInRange(version, std::string_view(name).substr(kInstallVersionHead.size()))) {
            // Members of the block replace those of the same name in the enclosing object.
            object.update(block);
        }
    }
}

}  // namespace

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

}  // namespace kelvario
