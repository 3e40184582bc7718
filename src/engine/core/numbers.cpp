/*
 * Converts between numbers and text through std::from_chars and fmt, neither of which consults the
 * locale. Fixed leans on General and Parse to settle its rounding.
 */
#include "engine/core/numbers.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/strings.h"

namespace kelvario::Numbers {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Strings::Trim(text);
    // from_chars rejects a leading plus, so one is dropped here. "+-5" keeps its plus and so
    // fails, as does "++5".
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The template body lives here, so another T needs a line of its own to link.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::string General(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return fmt::format("{:.{}G}", value == 0 ? 0.0 : value, digits);
}

std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // 1.005 * 100 is 100.49999999999999; fifteen digits make it 100.5, which rounds to 101 and
    // gives "1.01".
    const double rounded = std::round(Parse<double>(General(value * scale)).value_or(value * scale)) / scale;
    if (!std::isfinite(rounded)) {
        return General(value);
    }
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Print(double value) {
    return fmt::format("{}", value);
}

}  // namespace kelvario::Numbers
