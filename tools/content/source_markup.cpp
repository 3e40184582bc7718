/*
 * Loads markup through the build and looks up elements and numbers in it, failing at the element
 * concerned when something required is absent or out of range.
 */
#include "content/source_markup.h"

#include <fmt/core.h>

#include <cmath>

#include "content/content_build.h"

namespace kelvario {

void Origin::Fail(std::string_view message) const {
    throw ContentError(file, line, message);
}

Markup ReadMarkup(const ContentBuild& build, const std::string& path) {
    return Markup::Parse(build.Read(path), path);
}

Origin OriginOf(const Markup& element) {
    return {*element.file, element.line};
}

// Filters a copy, so the result owns its elements and keeps their order.
std::vector<Markup> ChildrenOf(const Markup& parent, std::string_view name) {
    std::vector<Markup> children = parent.children;
    std::erase_if(children, [name](const Markup& child) { return child.name != name; });
    return children;
}

const Markup& RequireChild(const Markup& parent, std::string_view name) {
    const Markup* child = parent.Child(name);
    if (child == nullptr) {
        parent.Fail(fmt::format("<{}> needs a <{}>", parent.name, name));
    }
    return *child;
}

// The result points into `parent.children`, so the parent must outlive it. A child without the
// attribute is compared by the fallback and does not fail.
const Markup* FindChild(const Markup& parent, std::string_view name, std::string_view attribute,
                        std::string_view value) {
    for (const Markup& child : parent.children) {
        if (child.name == name && child.Get<std::string>(attribute, "") == value) {
            return &child;
        }
    }
    return nullptr;
}

double NumberAbove(const Markup& element, std::string_view attribute, double floor) {
    const auto value = element.Get<double>(attribute);
    // NaN compares false with `<=`, so the floor test alone would let it through.
    if (!std::isfinite(value) || value <= floor) {
        element.Fail(fmt::format("{} must be a number above {}", attribute, floor));
    }
    return value;
}

}  // namespace kelvario
