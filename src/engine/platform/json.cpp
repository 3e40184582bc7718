/*
 * Turns JSON text into values and converts single values between kinds. Parse checks the nesting
 * before the library's parser runs and gives none when either refuses the text. AsInt and AsBool
 * build on AsLong and share its rules for fractions and range. The Get functions for single values
 * look the key up with Member and apply the matching As function, so a missing member and an
 * unreadable one both end in the fallback.
 */
#include "engine/platform/json.h"

#include "engine/core/numbers.h"

#include <cmath>
#include <utility>

namespace kelvario::JsonUtility {
namespace {

constexpr double kFirstValueBeyondLong = 0x1p63;

// Counts the open brackets outside strings, without recursion: 64 nested arrays pass, and the 65th
// bracket refuses the text. Brackets that do not match are left for the parser to reject.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            i += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

template <typename Number>
std::optional<Number> NumberInText(const Json& value) {
    return value.is_string() ? Numbers::Parse<Number>(value.get_ref<const std::string&>()) : std::nullopt;
}

}  // namespace

std::optional<Json> Parse(std::string_view text) {
    if (IsTooDeep(text)) {
        return std::nullopt;
    }
    // With exceptions switched off, a broken text comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return std::make_optional<Json>(std::move(value));
}

std::optional<Json> ParseObject(std::string_view text) {
    std::optional<Json> value = Parse(text);
    if (value && !value->is_object()) {
        value.reset();
    }
    return value;
}

std::string Write(const Json& value) {
    // The library's default error handler would throw for bytes that are not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> AsLong(const Json& value) {
    // The parser stores integers without a minus sign as unsigned. 9223372036854775808 is one too
    // many for the signed type and would turn negative below.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (!value.is_number_float()) {
        return NumberInText<std::int64_t>(value);
    }
    const double number = value.get<double>();
    // Casting a double beyond the range is undefined, so the size is checked first; NaN fails the
    // comparison too. -1.9 becomes -1.
    if (std::abs(number) < kFirstValueBeyondLong) {
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

std::optional<int> AsInt(const Json& value) {
    const std::optional<std::int64_t> number = AsLong(value);
    // 3000000000 passes AsLong but is none here.
    if (number && std::in_range<int>(*number)) {
        return static_cast<int>(*number);
    }
    return std::nullopt;
}

std::optional<double> AsDouble(const Json& value) {
    const std::optional<double> number = value.is_number() ? value.get<double>() : NumberInText<double>(value);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> AsBool(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value == "true" || value == "false") {
        return value == "true";
    }
    // 2 reads as true, while 0.5 is cut to 0 and reads as false.
    if (const std::optional<std::int64_t> number = AsLong(value)) {
        return *number != 0;
    }
    return std::nullopt;
}

std::optional<std::string> AsString(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        return Write(value);
    }
    return std::nullopt;
}

const Json& Member(const Json& object, std::string_view key) {
    static const Json kNull;
    // For a value that is not an object, find gives end() as well. The result refers into the
    // object or to the static null, so the object must outlive it.
    const auto found = object.find(std::string(key));
    return found == object.end() ? kNull : *found;
}

const std::vector<Json>& GetArray(const Json& object, std::string_view key) {
    static const std::vector<Json> kEmpty;
    const Json& member = Member(object, key);
    return member.is_array() ? member.get_ref<const Json::array_t&>() : kEmpty;
}

std::int64_t GetLong(const Json& object, std::string_view key, std::int64_t fallback) {
    return AsLong(Member(object, key)).value_or(fallback);
}

int GetInt(const Json& object, std::string_view key, int fallback) {
    return AsInt(Member(object, key)).value_or(fallback);
}

double GetDouble(const Json& object, std::string_view key, double fallback) {
    return AsDouble(Member(object, key)).value_or(fallback);
}

bool GetBool(const Json& object, std::string_view key, bool fallback) {
    return AsBool(Member(object, key)).value_or(fallback);
}

std::string GetString(const Json& object, std::string_view key, std::string_view fallback) {
    return AsString(Member(object, key)).value_or(std::string(fallback));
}

}  // namespace kelvario::JsonUtility
