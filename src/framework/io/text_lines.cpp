/*
 * Cuts a text into lines and reads named values from them. ContentLines returns views, so the
 * caller's text must outlive its result. ParseNamedValues builds on it and copies names and values
 * into its map.
 */
#include "framework/io/text_lines.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/base/framework_error.h"

namespace kelvario::TextLines {

using Strings::Trim;

std::vector<std::string_view> ContentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        // Drops the line and one ending character; min covers a last line without one. "\r\n"
        // therefore leaves an empty line, which the next test skips.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (!line.empty() && line.front() != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

std::map<std::string, std::string> ParseNamedValues(std::string_view text) {
    std::map<std::string, std::string> values;
    for (const std::string_view line : ContentLines(text)) {
        // A line of spaces alone is not empty to ContentLines, so it is skipped here.
        if (Trim(line).empty()) {
            continue;
        }
        const std::size_t separator = line.find('=');
        // Without a '=' this takes the whole line, and the test below rejects it. Only the first
        // '=' separates: "a = b=c" gives "a" the value "b=c".
        const std::string_view name = Trim(line.substr(0, separator));
        if (separator == std::string_view::npos || name.empty()) {
            throw FrameworkError("The line '{}' is not of the form 'name = value'.", line);
        }
        if (!values.emplace(name, Trim(line.substr(separator + 1))).second) {
            throw FrameworkError("The name '{}' is given twice.", name);
        }
    }
    return values;
}

}  // namespace kelvario::TextLines
