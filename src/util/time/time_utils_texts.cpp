/*
 * Turns lengths of time into display texts: clocks such as 01:01, letter forms such as 1h 1m, and
 * names such as 2 hours. What is built on Units goes through TimeSpan, whose rounding to the
 * millisecond settles the units before any is picked, while the item, shop and event texts divide
 * integers and cut what is left over. Units finds the leading unit and how far to print, and
 * SingleUnit gives one fractional amount. Both look up their words in kUnits by UnitIndex, and
 * nothing is kept between calls.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/numbers.h"
#include "util/time/time_utils.h"

namespace kelvario::TimeUtils {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;

struct Unit {
    const char* name;
    char letter;
    char capital;
    // How many of this unit make one of the next larger. The day has 0, as SingleUnit never
    // divides past it.
    double inNextLarger;
};

// Ordered from the largest unit to the smallest, so that index + 1 is the next smaller one. The
// values index both kUnits and Units.
enum UnitIndex { kDays, kHours, kMinutes, kSeconds, kUnitCount };

constexpr std::array<Unit, kUnitCount> kUnits{{
    {"day", 'd', 'D', 0},
    {"hour", 'h', 'H', 24},
    {"minute", 'm', 'M', 60},
    {"second", 's', 'S', 60},
}};

// A duration as days, hours, minutes and seconds.
class Units {
public:
    // Rounding comes before the split: 59.9996 seconds become a full minute, while 59.9 keep 59
    // and lose their fraction.
    explicit Units(double seconds) {
        const TimeSpan span = TimeSpan::FromSeconds(seconds);
        m_Values = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    }

    int operator[](int index) const { return m_Values.at(static_cast<std::size_t>(index)); }

    int CountAboveZero() const {
        return static_cast<int>(std::ranges::count_if(m_Values, [](int value) { return value > 0; }));
    }

    // The largest unit above zero; the seconds when there is none.
    int Leading() const {
        int index = kDays;
        while (index < kSeconds && (*this)[index] <= 0) {
            ++index;
        }
        return index;
    }

    // The leading unit, or the one after it when that is not zero.
    int LastOfTwo() const {
        const int leading = Leading();
        // The test against kSeconds comes first because no unit follows the seconds. 3605 seconds
        // are 1h 0m 5s: the minutes are zero, so the answer stays at the hours.
        return leading < kSeconds && (*this)[leading + 1] != 0 ? leading + 1 : leading;
    }

    // "1h 2m 3s", from the leading unit to `last`.
    std::string WithLetters(int last, bool capitals) const {
        std::string text;
        // Zeros between the two ends are printed; a `last` before the leading unit gives an empty
        // text.
        for (int index = Leading(); index <= last; ++index) {
            const Unit& unit = kUnits.at(static_cast<std::size_t>(index));
            text +=
                fmt::format("{}{}{}", text.empty() ? "" : " ", (*this)[index], capitals ? unit.capital : unit.letter);
        }
        return text;
    }

private:
    std::array<int, kUnitCount> m_Values{};
};

std::string Named(const std::string& amount, int unitIndex, bool plural) {
    return fmt::format("{} {}{}", amount, kUnits.at(static_cast<std::size_t>(unitIndex)).name, plural ? "s" : "");
}

std::string Named(int amount, int unitIndex) {
    return Named(std::to_string(amount), unitIndex, amount != 1);
}

// Two digits at least, not counting a minus sign.
std::string TwoDigits(std::int64_t value) {
    // The width counts the minus sign, hence 3 below zero: 5 gives 05 and -5 gives -05.
    return fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
}

std::string Clock(std::int64_t left, std::int64_t right) {
    return TwoDigits(left) + ":" + TwoDigits(right);
}

std::string MinuteClock(TimeSpan span) {
    return Clock(span.Minutes(), span.Seconds());
}

std::string HourClock(TimeSpan span) {
    return TwoDigits(span.TotalHours()) + ":" + MinuteClock(span);
}

// A duration as a fraction of the largest unit that it fills.
struct SingleUnit {
    explicit SingleUnit(double seconds) : amount(seconds) {
        // 5400 seconds become 90 minutes, then 1.5 hours, and stop there because 1.5 is below 24.
        // Without the test on kDays a day would be divided by its 0.
        while (index > kDays && amount >= unit().inNextLarger) {
            amount /= unit().inNextLarger;
            --index;
        }
    }

    const Unit& unit() const { return kUnits.at(static_cast<std::size_t>(index)); }

    double amount;
    int index = kSeconds;
};

std::int64_t SecondsPer(char unit) {
    switch (unit) {
        case 'd':
            return DayInSeconds;
        case 'h':
            return kHour;
        case 'm':
            return kMinute;
        default:
            return 1;
    }
}

}  // namespace

std::string GetTimeFormat(double seconds) {
    // A negative length shows as 00:00:00. NaN passes through max, and FromSeconds then throws.
    return HourClock(TimeSpan::FromSeconds(std::max(seconds, 0.0)));
}

std::string GetTimeFormat(TimeSpan span) {
    return span.TotalHours() > 0 ? HourClock(span) : MinuteClock(span);
}

std::string getTime(double seconds) {
    return MinuteClock(TimeSpan::FromSeconds(seconds));
}

std::string GetItemTimeFormat(std::int64_t seconds) {
    const auto time = static_cast<std::int32_t>(seconds);
    return time >= kHour ? Clock(time / kHour, time % kHour / kMinute) : Clock(time / kMinute, time % kMinute);
}

std::string GetShopTimeFormat(std::int64_t seconds) {
    const auto time = static_cast<std::int32_t>(seconds);
    return time >= kHour ? fmt::format("{}h", time / kHour) : fmt::format("{}m", time / kMinute);
}

std::string GetOfflineTimeFormat(double seconds) {
    // Under the default rounding mode a tie goes to the even tenth: 900 seconds are 2.5 tenths and
    // become 0.2.
    return Numbers::General(std::nearbyint(seconds / kHour * 10) / 10) + "h";
}

std::string GetEventCountdownFormat(std::int64_t seconds) {
    if (seconds >= DayInSeconds) {
        return fmt::format("{}d {}h", seconds / DayInSeconds, seconds % DayInSeconds / kHour);
    }
    if (seconds >= kHour) {
        return fmt::format("{}h {}m", seconds / kHour, seconds % kHour / kMinute);
    }
    if (seconds >= kMinute) {
        return fmt::format("{}m {}s", seconds / kMinute, seconds % kMinute);
    }
    return seconds == 0 ? "Finished" : fmt::format("{}s", seconds);
}

std::string GetTimeDHMAbbrShort(double seconds) {
    const Units units(seconds);
    return units.WithLetters(units.LastOfTwo(), false);
}

std::string GetRemainTimeString(double seconds) {
    return GetTimeDHMAbbrShort(seconds);
}

std::string GetTimeDHMAbbr(double seconds) {
    const Units units(seconds);
    const int leading = units.Leading();
    if (units.LastOfTwo() != leading) {
        return units.WithLetters(units.LastOfTwo(), false);
    }
    // The plural starts at 2 here, so zero reads "0 second", where Named(int, int) gives "0
    // seconds".
    return Named(std::to_string(units[leading]), leading, units[leading] >= 2);
}

std::string GetTimeDHMString(double seconds) {
    const Units units(seconds);
    // Counts all units, not just the two that can be shown: 3605 seconds have hours and seconds
    // above zero and give 1H, while 3600 give 1 hour.
    if (units.CountAboveZero() >= 2) {
        return units.WithLetters(units.LastOfTwo(), true);
    }
    return Named(units[units.Leading()], units.Leading());
}

std::string GetTimeHMString(double seconds) {
    const Units units(seconds);
    if (units[kHours] < 1) {
        const int index = units[kMinutes] >= 1 ? kMinutes : kSeconds;
        return Named(units[index], index);
    }
    constexpr std::int64_t kTenthOfAnHour = kHour / 10;
    const std::int64_t rest = units[kMinutes] * kMinute + units[kSeconds];
    // The rest is rounded up to tenths of 360 seconds: for 2h 30m, (1800 + 359) / 360 = 5, so 25
    // tenths give 2.5. Working in total tenths lets a full hour carry: 2h 59m 59s makes 20 + 10
    // tenths, 3.0.
    const std::int64_t tenths =
        static_cast<std::int64_t>(units[kHours]) * 10 + (rest + kTenthOfAnHour - 1) / kTenthOfAnHour;
    return Named(fmt::format("{}.{}", tenths / 10, tenths % 10), kHours, units[kHours] != 1);
}

std::string GetTimeDHMSString(double seconds, int maxShowCount, bool keepZero, bool upperSuffix) {
    const Units units(seconds);
    // Zero and negative lengths end here, so the code below can count on a leading unit above
    // zero.
    if (units.CountAboveZero() == 0) {
        return "0s";
    }
    const int first = units.Leading();
    // The clamp keeps `last` between the leading unit and the seconds, whatever count is asked
    // for.
    int last = first + std::clamp(maxShowCount, 1, kUnitCount - first) - 1;
    // Trims zeros from the end only. With a count of 2, 3605 seconds shrink to 1h; with 3, the 5
    // seconds hold the end and the text is 1h 0m 5s.
    while (!keepZero && last > first && units[last] < 1) {
        --last;
    }
    return units.WithLetters(last, upperSuffix);
}

std::string GetTimeSingleDHMString(double seconds, bool isShort) {
    const SingleUnit single(seconds);
    const std::string amount = Numbers::General(single.amount);
    if (isShort && single.index == kMinutes && single.amount > 1) {
        return amount + " min";
    }
    return Named(amount, single.index, single.amount > 1);
}

std::string GetTaskSingleDHMString(double seconds) {
    const SingleUnit single(seconds);
    return Numbers::General(single.amount) + single.unit().letter;
}

std::string GetRemainingTimeFormat(std::int64_t totalTime, char unit, char style) {
    if (style != 'l' && style != 'm' && style != 's') {
        return "0";
    }
    // Multiplied as doubles, so a huge total cannot overflow an integer and meets the range check
    // of FromSeconds instead.
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(totalTime) * static_cast<double>(SecondsPer(unit)));
    // From a day on the style no longer matters and minutes are dropped: 25 with unit 'h' gives 1d
    // 1h.
    if (span.Days() >= 1) {
        return span.Hours() == 0 ? Named(span.Days(), kDays) : fmt::format("{}d {}h", span.Days(), span.Hours());
    }
    if (style != 'l' && span.Hours() < 1) {
        return MinuteClock(span);
    }
    return style == 's' ? fmt::format("{}h {}m", span.Hours(), span.Minutes()) : HourClock(span);
}

std::string Parse2FloatSecond(TimeSpan span) {
    // Whole minutes are left out: 72.35 seconds give the same text as 12.35.
    return Numbers::Fixed(span.Seconds() + span.Milliseconds() / 1000.0, 2) + '"';
}

}  // namespace kelvario::TimeUtils
