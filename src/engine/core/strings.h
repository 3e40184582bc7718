#pragma once

#include <string>
#include <string_view>
#include <vector>

// Plain operations on UTF-8 text that do not depend on the locale.
namespace kelvario::Strings {

// What parts words, and what Trim takes off.
inline constexpr std::string_view kWhiteSpace = " \t\r\n";

// Keeps empty fields: "" gives one field, "a,,b" three.
std::vector<std::string> Split(std::string_view text, char separator);

// The runs of characters between white space.
std::vector<std::string> Words(std::string_view text);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Changes ASCII letters only.
std::string ToLower(std::string_view text);

std::size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace kelvario::Strings
