/*
 * Writes each setting type as text and reads it back, with the overload chosen by the C++ type of
 * the value. The text carries no type: a bool stored as "1" also reads as the int 1.
 */
#include "framework/setting/setting_text.h"

#include <limits>
#include <optional>

#include "engine/core/numbers.h"
#include "framework/base/framework_error.h"

namespace kelvario::SettingText {
namespace {

constexpr int kFloatDigits = 7;
// Not every double survives this: 0.1 + 0.2 is written as 0.3 and reads back as 0.3, a slightly
// different number.
constexpr int kDoubleDigits = 15;

// Rounded to 15 digits, the largest double is a little larger than any double.
constexpr std::string_view kLargestDouble = "1.79769313486232E+308";

template <typename T>
T Require(const std::optional<T>& parsed, std::string_view text) {
    if (!parsed) {
        throw FrameworkError("The stored text '{}' is not a number of the asked type.", text);
    }
    return *parsed;
}

}  // namespace

std::string Encode(bool value) {
    return value ? "1" : "0";
}

std::string Encode(int value) {
    return std::to_string(value);
}

std::string Encode(std::int64_t value) {
    return std::to_string(value);
}

std::string Encode(float value) {
    return Numbers::General(value, kFloatDigits);
}

std::string Encode(double value) {
    return Numbers::General(value, kDoubleDigits);
}

std::string Encode(const std::string& value) {
    return value;
}

void Decode(std::string_view text, bool& value) {
    // Any whole number but 0 counts as true, so a stored "2" does too.
    value = Require(Numbers::Parse<int>(text), text) != 0;
}

void Decode(std::string_view text, int& value) {
    value = Require(Numbers::Parse<int>(text), text);
}

void Decode(std::string_view text, std::int64_t& value) {
    value = Require(Numbers::Parse<std::int64_t>(text), text);
}

void Decode(std::string_view text, float& value) {
    value = Require(Numbers::Parse<float>(text), text);
}

void Decode(std::string_view text, double& value) {
    // Compared as text before any parsing, so the largest double comes back as itself.
    value = text == kLargestDouble ? std::numeric_limits<double>::max() : Require(Numbers::Parse<double>(text), text);
}

void Decode(std::string_view text, std::string& value) {
    value = text;
}

}  // namespace kelvario::SettingText
