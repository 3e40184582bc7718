#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace kelvario {

// A length of time, split into whole units. For a negative length every unit is negative or zero.
class TimeSpan {
public:
    TimeSpan() = default;

    // Rounds to the nearest millisecond. Throws for a value that is no number or longer than about 29,000 years.
    static TimeSpan FromSeconds(double seconds);

    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    int TotalHours() const;

private:
    std::int64_t m_Milliseconds = 0;
};

// A calendar date and a time of day in no particular zone.
struct DateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    auto operator<=>(const DateTime&) const = default;
};

// The game's clock, and every text that shows a duration. Stamps are whole seconds since 1970; "local" stamps read the
// local wall clock as if it were UTC, so that dividing by a day gives the local date.
namespace TimeUtils {

inline constexpr std::int64_t DayInSeconds = 86400;

std::int64_t GetCurrentUTSeconds();
std::int64_t GetCurrentLocalSeconds();
std::int64_t GetCurrentUTCMilliSeconds();   // Local, whatever the name says.
std::int64_t GetTimeStamp(bool inSeconds);  // Rounded, where the others are cut.
DateTime GetUtcNowDateTime();               // Today at 00:00.
int GetLocalTimestamp();                    // Minutes since local midnight.
std::int64_t GetTodayRemainSeconds();
std::int64_t getNowToMonthEndTimeLimit(const DateTime& from);
DateTime ConvertUTCSecondToDateTime(std::int64_t utcSeconds);
std::int64_t ConvertDateTimeToUTC(const DateTime& time);
std::int64_t Day0(std::int64_t stamp);

// Whether local midnight has passed since the local stamp `day`. `cur` receives the local stamp of now.
bool isNewDay(std::int64_t day, std::int64_t& cur);
bool isSameNaturalDay(std::int64_t day1, std::int64_t day2);
int DiffNaturalDay(std::int64_t day1, std::int64_t day2);  // The date of day1 minus the date of day2.
bool isSameDay(double day1, double day2);                  // Less than 24 hours apart.
int DiffDay(double day1, double day2);                     // Whole days of day2 - day1.

std::string GetTimeFormat(double seconds);                  // 25:01:01
std::string GetTimeFormat(TimeSpan span);                   // 01:01, or 25:01:01 from an hour on
std::string getTime(double seconds);                        // 01:01, hours dropped
std::string GetItemTimeFormat(std::int64_t seconds);        // 01:30 for ninety minutes and for ninety seconds
std::string GetShopTimeFormat(std::int64_t seconds);        // 2h, 15m
std::string GetOfflineTimeFormat(double seconds);           // 2.5h
std::string GetEventCountdownFormat(std::int64_t seconds);  // 1d 0h, 59s, Finished
std::string GetTimeDHMAbbrShort(double seconds);            // 1h, 1h 1m
std::string GetRemainTimeString(double seconds);            // the same
std::string GetTimeDHMAbbr(double seconds);                 // 2 hours, 1h 1m
std::string GetTimeDHMString(double seconds);               // 2 hours, 1H 30M
std::string GetTimeHMString(double seconds);                // 2.5 hours, 3 minutes
std::string GetTimeSingleDHMString(double seconds, bool isShort = false);  // 1.5 hours, 1.5 min
std::string GetTaskSingleDHMString(double seconds);                        // 1.5m
std::string Parse2FloatSecond(TimeSpan span);                              // 12.35"

// 1h 2m 3s: at most `maxShowCount` units, from the largest that is not zero.
std::string GetTimeDHMSString(double seconds, int maxShowCount = 2, bool keepZero = false, bool upperSuffix = false);

// `unit` is 'd', 'h', 'm' or 's'. Below a day, style 'l' gives 00:01:30, 'm' drops zero hours and 's' gives 2h 0m.
std::string GetRemainingTimeFormat(std::int64_t totalTime, char unit, char style);

}  // namespace TimeUtils

}  // namespace kelvario
