#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The one place where numbers are parsed, printed and narrowed, whatever the locale.
namespace kelvario::Numbers {

// The whole text must be the number; white space around it and a leading '+' are allowed. T is int, std::int64_t,
// float or double. The texts "inf" and "nan" parse, so a caller that needs a finite number checks for one.
template <class T>
std::optional<T> Parse(std::string_view text);

// The shortest text that parses back to the same value.
std::string Print(double value);

// At most that many significant digits, without trailing zeros: "0.3", "1.23456789012346E+20", "NaN", "Infinity".
std::string General(double value, int digits = 15);

// Exactly that many decimals. Halves go away from zero, judged by the first 15 digits: 2.675 gives "2.68".
std::string Fixed(double value, int decimals);

// Cuts off the fraction. A value outside T's range gives the nearer limit, NaN gives 0.
template <std::integral T = int>
T ToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(value);
}

}  // namespace kelvario::Numbers
