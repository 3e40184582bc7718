/*
 * Shortens a number for display: it finds the largest power of 1000 that the number reaches,
 * divides by it, and appends that power's suffix. Scaled holds the divided value and its suffix,
 * and the Minify variants differ in how they turn it into text. Floor, Round and FloorTitle work
 * on the plain number before a suffix is chosen. All of them share one suffix table, built on
 * first use.
 */
#include "util/text/double_extension.h"

#include <array>
#include <cmath>

#include "engine/core/numbers.h"

namespace kelvario::DoubleExtension {
namespace {

struct Suffix {
    std::string text;
    double power = 1;
};

// Index 0 is the empty suffix of the numbers below 1000.
constexpr std::size_t kSuffixCount = 31;
constexpr int kTitleDigits = 5;

std::array<Suffix, kSuffixCount> MakeSuffixes() {
    std::array<Suffix, kSuffixCount> suffixes{{{""}, {"K"}, {"M"}, {"B"}, {"T"}}};
    char letter = 'a';
    // Starts at 1 so that index 0 keeps its empty text and power 1. K to T fill 1 to 4, and the 26
    // entries from 5 to 30 get aa to zz, the last with power 1e90.
    for (std::size_t index = 1; index < kSuffixCount; ++index) {
        suffixes[index].power = std::pow(10.0, 3.0 * static_cast<double>(index));
        if (suffixes[index].text.empty()) {
            suffixes[index].text.assign(2, letter++);
        }
    }
    return suffixes;
}

const std::array<Suffix, kSuffixCount>& Suffixes() {
    static const auto suffixes = MakeSuffixes();
    return suffixes;
}

std::size_t SuffixIndex(double num) {
    std::size_t index = kSuffixCount - 1;
    // Searches from the largest power down. The negated >= matters for NaN, which fails every
    // comparison and so ends at index 0, as negative numbers do. Numbers beyond the last power
    // keep the last suffix.
    while (index > 0 && !(num >= Suffixes()[index].power)) {
        --index;
    }
    return index;
}

// A number in the unit of its suffix.
struct Scaled {
    // The suffix member is declared before the value and so is set first, which the division
    // relies on. 12345 becomes 12.345 with K.
    explicit Scaled(double num) : suffix(Suffixes()[SuffixIndex(num)]), value(num / suffix.power) {}

    bool HasSuffix() const { return !suffix.text.empty(); }

    // The checked conversion keeps the text short for infinity and the largest doubles, and makes 0 of a NaN.
    std::string Cut(int decimals) const {
        // 12.39 with one decimal is scaled to 123.9, loses its fraction and comes back as 12.3.
        const double scale = std::pow(10.0, decimals);
        return Numbers::Fixed(Numbers::ToInt(value * scale) / scale, decimals);
    }

    std::string Rounded(int decimals) const {
        // A value of 1e9 or more has outgrown the last suffix, or is a large negative without one,
        // and goes through the conversion in Cut. NaN fails the test and goes there too.
        const bool isTame = std::abs(value) < 1e9;
        return isTame ? Numbers::Fixed(value, decimals) : Cut(decimals);
    }

    std::string WithOneDecimalAtMost() const {
        // Without a suffix no decimal is kept, so 999.9 gives 999. With one, 1950 gives 1.9 and
        // 1000 gives 1.0, which is shortened to 1.
        const std::string text = Cut(HasSuffix() ? 1 : 0);
        return text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
    }

    const Suffix& suffix;
    double value;
};

bool HasDigits(double d) {
    // Zero, negative numbers, infinity and NaN have no finite logarithm for LeadingPower to work
    // with.
    return d > 0 && std::isfinite(d);
}

// 100 for 123.
double LeadingPower(double d, int offset) {
    // The offset moves the power by whole digits: for 123, an offset of 1 gives 1000 and -2 gives
    // 1.
    return std::pow(10.0, std::floor(std::log10(d)) + offset);
}

}  // namespace

void InitSuffixes() {
    Suffixes();
}

std::string Minify(double num) {
    const Scaled scaled(num);
    return scaled.WithOneDecimalAtMost() + scaled.suffix.text;
}

std::string MinifyFormat(double num) {
    return Minify(num);
}

std::string MinifyInt(double num) {
    const Scaled scaled(num);
    return scaled.Cut(0) + scaled.suffix.text;
}

std::string MinifyIntFormat(double num) {
    return MinifyInt(num);
}

std::string MinifyUpgradePrice(double num) {
    const double value = Scaled(num).value;
    // The test is on the scaled value: 123456 scales to 123.456 and shows as 123K, while 12345
    // scales to 12.345 and shows as 12.3K.
    const bool hasThreeDigits = value >= 100 && value < 1000;
    return hasThreeDigits ? MinifyInt(num) : Minify(num);
}

std::string MinifyFormatUpgradePrice(double num) {
    return MinifyUpgradePrice(num);
}

std::string MinifyTitle(double num) {
    const Scaled scaled(num);
    return scaled.HasSuffix() ? scaled.Cut(2) + scaled.suffix.text : scaled.Rounded(1);
}

std::string MinifyTitleSpecial(double num) {
    const Scaled scaled(num);
    return scaled.HasSuffix() ? MinifyInt(num) : scaled.Rounded(0);
}

std::string MinifyFormatTitle(double num) {
    // Rounding comes before the choice of suffix: 999.999 first becomes 1000 and then shows as
    // 1.00K, not as 1000.0.
    return MinifyTitle(FloorTitle(num));
}

std::string MinifyFormatTitleSpecial(double num) {
    return MinifyTitleSpecial(FloorTitle(num));
}

std::string FloorMinifyFormat(double num) {
    return Minify(Floor(num));
}

double FloorTitle(double d) {
    return d < 1000 ? Round(d, kTitleDigits) : d;
}

double Round(double d, int digits) {
    if (!HasDigits(d)) {
        return d;
    }
    // Dividing by the next higher power of ten puts the first digit right after the point.
    // 123.4567 to 5 digits is 0.1234567, scaled to 12345.67, rounded to 12346, and returned as
    // 123.46.
    const double power = LeadingPower(d, 1);
    const double scale = std::pow(10.0, digits);
    // For the largest doubles the power overflows to infinity, and the number is then returned
    // unchanged.
    return HasDigits(power) ? power * (std::nearbyint(d / power * scale) / scale) : d;
}

double Floor(double d) {
    if (!HasDigits(d)) {
        return d;
    }
    // The power is that of the third digit: 12345 gives 100, and 123.45 of them are cut to 123,
    // which makes 12300. For the tiniest doubles the power becomes 0, and the number stays as it
    // is.
    const double power = LeadingPower(d, -2);
    return HasDigits(power) ? power * std::floor(d / power) : d;
}

std::string GetUnit(double& num) {
    return Suffixes()[static_cast<std::size_t>(GetUnitIndex(num))].text;
}

int GetUnitIndex(double& num) {
    const std::size_t index = SuffixIndex(num);
    if (index > 0) {
        // Goes through text to get two decimals, then through float, so 12346 becomes the float
        // nearest to 12.35. Below 1000 the caller's number is not touched.
        num = Numbers::Parse<float>(Scaled(num).Rounded(2)).value_or(0);
    }
    return static_cast<int>(index);
}

std::string PercentageWithSign(double num) {
    return "+" + Numbers::General(num * 100) + "%";
}

bool IsFull(float progress) {
    // Float steps may add up to just short of 1, so 0.99995 counts as full, while 0.999 does not.
    constexpr float kTolerance = 0.0001F;
    return std::abs(progress - 1) < kTolerance;
}

bool IsFull(double progress) {
    return progress >= 1;
}

}  // namespace kelvario::DoubleExtension
