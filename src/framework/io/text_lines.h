#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The line-based text files of the content: tables and configurations.
namespace kelvario::TextLines {

// The lines of a text, whatever ends them, without the empty ones and those that begin with #.
std::vector<std::string_view> ContentLines(std::string_view text);

// The entries of a text with a "name = value" on each content line. Throws for any other line and a repeated name.
std::map<std::string, std::string> ParseNamedValues(std::string_view text);

}  // namespace kelvario::TextLines
