/*
 * Clock readings, calendar conversion and day arithmetic on stamps that count seconds from 1970. A
 * local stamp is the UTC one plus the local offset, so the same division by the length of a day
 * finds local midnights. DayNumber is the base of Day0 and the natural-day functions, while
 * DiffDay and isSameDay measure elapsed time through TimeSpan. Stamps of the two clocks must not
 * be mixed in one call.
 */
#include "util/time/time_utils.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/clocks.h"
#include "engine/core/numbers.h"

namespace kelvario {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr std::int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
constexpr std::int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;
constexpr double kLongestSpanSeconds = 922337203685.0;

// Rounds down, also before 1970.
std::int64_t DayNumber(std::int64_t stamp) {
    // Integer division cuts towards zero, so a negative remainder needs one day less: stamp -1 has
    // quotient 0 and belongs to day -1.
    return stamp / TimeUtils::DayInSeconds - (stamp % TimeUtils::DayInSeconds < 0 ? 1 : 0);
}

double UtcNow() {
    return static_cast<double>(WallClock::UnixMilliseconds()) / kMillisecondsPerSecond;
}

double LocalNow() {
    return UtcNow() + static_cast<double>(WallClock::LocalOffsetSeconds());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass the length check below, since every comparison with it is false.
    if (std::isnan(seconds)) {
        throw std::invalid_argument("A duration is not a number.");
    }
    if (std::abs(seconds) > kLongestSpanSeconds) {
        throw std::overflow_error("A duration is too long.");
    }
    TimeSpan span;
    // Rounds to the nearest millisecond: 1.2346 seconds become 1235.
    span.m_Milliseconds = std::llround(seconds * kMillisecondsPerSecond);
    return span;
}

// The parts cut towards zero and carry the sign of the span: 90000 seconds are 1 day and 1 hour,
// and -90 seconds are -1 minute and -30 seconds.
int TimeSpan::Days() const {
    return static_cast<int>(m_Milliseconds / kMillisecondsPerDay);
}

int TimeSpan::Hours() const {
    return TotalHours() % 24;
}

int TimeSpan::Minutes() const {
    return static_cast<int>(m_Milliseconds / kMillisecondsPerMinute % 60);
}

int TimeSpan::Seconds() const {
    return static_cast<int>(m_Milliseconds / kMillisecondsPerSecond % 60);
}

int TimeSpan::Milliseconds() const {
    return static_cast<int>(m_Milliseconds % kMillisecondsPerSecond);
}

int TimeSpan::TotalHours() const {
    return static_cast<int>(m_Milliseconds / kMillisecondsPerHour);
}

namespace TimeUtils {

std::int64_t GetCurrentUTSeconds() {
    return Numbers::ToInt<std::int64_t>(UtcNow());
}

std::int64_t GetCurrentLocalSeconds() {
    return Numbers::ToInt<std::int64_t>(LocalNow());
}

std::int64_t GetCurrentUTCMilliSeconds() {
    // The local offset is included, so this goes with GetCurrentLocalSeconds and not with
    // GetCurrentUTSeconds.
    return WallClock::UnixMilliseconds() + WallClock::LocalOffsetSeconds() * kMillisecondsPerSecond;
}

std::int64_t GetTimeStamp(bool inSeconds) {
    // Rounds to the nearest whole number, so half a second before the next second it can already
    // answer that one. For milliseconds the rounding also undoes the small error of dividing by
    // 1000 in UtcNow.
    return Numbers::ToInt<std::int64_t>(std::nearbyint(inSeconds ? UtcNow() : UtcNow() * kMillisecondsPerSecond));
}

DateTime GetUtcNowDateTime() {
    // Day0 drops the time of day, so the result is today's UTC midnight.
    return ConvertUTCSecondToDateTime(Day0(GetCurrentUTSeconds()));
}

int GetLocalTimestamp() {
    const DateTime now = ConvertUTCSecondToDateTime(GetCurrentLocalSeconds());
    // Minutes since local midnight: 13:05 gives 785.
    return now.Hour * 60 + now.Minute;
}

std::int64_t GetTodayRemainSeconds() {
    // The clock is read once, so the midnight and the time subtracted from it belong to the same
    // day. Fractions are dropped, so the last second of a day gives 0.
    const double now = LocalNow();
    return Numbers::ToInt<std::int64_t>(static_cast<double>(Day0(Numbers::ToInt<std::int64_t>(now)) + DayInSeconds) -
                                        now);
}

std::int64_t getNowToMonthEndTimeLimit(const DateTime& from) {
    constexpr int kDecember = 12;
    const DateTime now = ConvertUTCSecondToDateTime(GetCurrentLocalSeconds());
    // The month to end is the one on the local clock now, but the span is counted from the
    // argument, which must be local time too. It is negative if that lies after the month's end.
    // December rolls over to January of the next year.
    const DateTime nextMonth = now.Month == kDecember ? DateTime{now.Year + 1, 1} : DateTime{now.Year, now.Month + 1};
    return ConvertDateTimeToUTC(nextMonth) - ConvertDateTimeToUTC(from);
}

DateTime ConvertUTCSecondToDateTime(std::int64_t utcSeconds) {
    using namespace std::chrono;
    const year_month_day date{sys_days(days(DayNumber(utcSeconds)))};
    // Day0 rounds down, so the time of day is not negative before 1970 either: stamp -1 becomes
    // 23:59:59 on 31 December 1969. No offset is applied, so a local stamp gives local fields.
    const TimeSpan timeOfDay = TimeSpan::FromSeconds(static_cast<double>(utcSeconds - Day0(utcSeconds)));
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = timeOfDay.Hours(),
            .Minute = timeOfDay.Minutes(),
            .Second = timeOfDay.Seconds()};
}

std::int64_t ConvertDateTimeToUTC(const DateTime& time) {
    using namespace std::chrono;
    // The month must be 1 to 12. A day past the end of its month runs on into the next, so 31
    // April counts as 1 May.
    const sys_days date = year(time.Year) / time.Month / time.Day;
    return (date + hours(time.Hour) + minutes(time.Minute) + seconds(time.Second)).time_since_epoch().count();
}

std::int64_t Day0(std::int64_t stamp) {
    return DayNumber(stamp) * DayInSeconds;
}

bool isNewDay(std::int64_t day, std::int64_t& cur) {
    // The caller gets the current local stamp whatever the answer is, and can store it as the next
    // day to compare with.
    cur = GetCurrentLocalSeconds();
    return cur / DayInSeconds > day / DayInSeconds;
}

bool isSameNaturalDay(std::int64_t day1, std::int64_t day2) {
    return DayNumber(day1) == DayNumber(day2);
}

int DiffNaturalDay(std::int64_t day1, std::int64_t day2) {
    // Counts midnights between the stamps, first minus second: 23:00 and 01:00 two hours later are
    // one day apart.
    return static_cast<int>(DayNumber(day1) - DayNumber(day2));
}

bool isSameDay(double day1, double day2) {
    return DiffDay(day1, day2) == 0;
}

int DiffDay(double day1, double day2) {
    // Counts full spans of 24 hours, second minus first, the opposite sign of DiffNaturalDay.
    // 23:00 and 01:00 two hours later give 0, so isSameDay holds for them.
    return TimeSpan::FromSeconds(day2 - day1).Days();
}

}  // namespace TimeUtils

}  // namespace kelvario
