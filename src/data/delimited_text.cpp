/*
 * Parses separated whole numbers on an all-or-nothing basis: one bad part discards the numbers
 * already read. ParsePair builds on ParseInts and adds only the check of the count.
 */
#include "data/delimited_text.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace kelvario {

std::optional<std::vector<int>> DelimitedText::ParseInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    if (text.empty()) {
        return numbers;
    }
    for (const std::string& part : Strings::Split(text, separator)) {
        const std::optional<int> number = Numbers::Parse<int>(part);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::pair<int, int>> DelimitedText::ParsePair(std::string_view text, char separator) {
    const auto numbers = ParseInts(text, separator);
    // "2;4" gives (2, 4), while "2" and "2;4;6" give none. An empty text parses as an empty list,
    // so it is refused here too.
    if (!numbers || numbers->size() != 2) {
        return std::nullopt;
    }
    return std::pair(numbers->front(), numbers->back());
}

}  // namespace kelvario
