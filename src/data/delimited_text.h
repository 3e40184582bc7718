#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Numbers in one text, as table cells and saved values hold them: "2;4" or "1,1,3,1".
namespace kelvario::DelimitedText {

// None unless every part is a whole number. An empty text is an empty list.
std::optional<std::vector<int>> ParseInts(std::string_view text, char separator);
// None unless there are exactly two.
std::optional<std::pair<int, int>> ParsePair(std::string_view text, char separator);

}  // namespace kelvario::DelimitedText
