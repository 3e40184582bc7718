#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/markup.h"

// What the readers of maps and tables need beyond Markup. Every failure is a ContentError with file and line.
namespace kelvario {

class ContentBuild;

// Where something was written.
struct Origin {
    std::string file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view message) const;
};

Markup ReadMarkup(const ContentBuild& build, const std::string& path);
Origin OriginOf(const Markup& element);

std::vector<Markup> ChildrenOf(const Markup& parent, std::string_view name);
const Markup& RequireChild(const Markup& parent, std::string_view name);
// The first child of that name whose attribute has that value, or null.
const Markup* FindChild(const Markup& parent, std::string_view name, std::string_view attribute,
                        std::string_view value);

// A number that must lie above `floor`.
double NumberAbove(const Markup& element, std::string_view attribute, double floor);

// The enumerator, from `first` to `last`, that the attribute names.
template <class Enum>
Enum EnumeratorOf(const Markup& element, std::string_view attribute, Enum first, Enum last) {
    const std::string name = element.Get(attribute);
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
        if (!name.empty() && ToString(static_cast<Enum>(value)) == name) {
            return static_cast<Enum>(value);
        }
    }
    element.FailOn(attribute);
}

}  // namespace kelvario
