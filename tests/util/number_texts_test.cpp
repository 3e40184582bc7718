/*
 * Checks the texts that are made from large amounts and from durations, and the clock helpers that
 * tell one day from the next. Most cases are tables that pair a call with the text it should give.
 * The last test moves a virtual wall clock up to and over midnight instead of waiting for it.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

#include "engine/core/clocks.h"
#include "util/text/double_extension.h"
#include "util/text/string_extension.h"
#include "util/time/time_utils.h"

namespace kelvario {
namespace {

// The calls in a table run while the table is built, so a formatter that throws ends the test
// before the first pair is compared.
void ExpectTexts(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(BigNumberTextTest, CutsAboveAThousandAndRoundsHalvesAwayFromZeroBelow) {
    using namespace DoubleExtension;
    // Minify cuts, so 999999 stays at 999.9K and does not become 1000K. The title forms round
    // below a thousand, as 1.15 to 1.2, and 999.996 rounds up to 1000 before its unit is chosen.
    // Prices drop the decimal from 100 units on: 99.5K, but 123K. Negative amounts get no unit.
    // 1e90 lies 25 steps of a thousand above 1e15, as z lies 25 letters after a.
    ExpectTexts({
        {Minify(999.99), "999"},
        {Minify(1000), "1K"},
        {Minify(999999), "999.9K"},
        {Minify(1e15), "1aa"},
        {Minify(2.5e90), "2.5zz"},
        {Minify(-1500.7), "-1500"},
        {MinifyInt(1999999), "1M"},
        {MinifyUpgradePrice(123456), "123K"},
        {MinifyUpgradePrice(99500), "99.5K"},
        {MinifyTitle(1000), "1.00K"},
        {MinifyTitle(999999), "999.99K"},
        {MinifyTitle(0.25), "0.3"},
        {MinifyTitle(1.15), "1.2"},
        {MinifyTitleSpecial(2.5), "3"},
        {MinifyFormatTitle(999.996), "1.00K"},
        {MinifyFormatTitle(-5), "-5.0"},
        {FloorMinifyFormat(123456), "123K"},
        {PercentageWithSign(0.07), "+7%"},
        {PercentageWithSign(-0.05), "+-5%"},
        {StringExtension::ToSpriteFont("1×"), R"(<sprite name="1"><sprite name="×">)"},
    });
    double amount = 2'125'000;
    // The amount is changed in place: 2,125,000 becomes 2.125 and rounds to 2.13. The result has
    // the precision of a float, so comparing it with the double 2.13 would fail.
    EXPECT_EQ(GetUnit(amount), "M");
    EXPECT_EQ(amount, 2.13F);
}

TEST(BigNumberTextTest, NaNInfinityAndTheLargestDoubleGiveShortNumbers) {
    using namespace DoubleExtension;
    for (const auto format :
         {Minify, MinifyInt, MinifyUpgradePrice, MinifyFormatTitle, MinifyFormatTitleSpecial, FloorMinifyFormat}) {
        EXPECT_THAT(format(NAN), testing::AnyOf("0", "0.0"));
        for (const double huge : {DBL_MAX, HUGE_VAL, -HUGE_VAL}) {
            // No unit follows zz, so an amount far above it has to be limited, or the largest
            // double would fill the text with hundreds of digits.
            EXPECT_THAT(format(huge), testing::MatchesRegex("-?[0-9.]{4,12}(zz)?"));
        }
    }
}

TEST(DurationTextTest, EachFormPicksItsUnits) {
    using namespace TimeUtils;
    // The forms differ in how they round. 59.9996 seconds become a full minute before the units
    // are split, 3599 seconds are cut to 59m, and 7201 seconds are raised to 2.1 hours. In
    // GetRemainingTimeFormat the first letter is the unit of the amount and the second picks the
    // form, with 0 as the text for an unknown one.
    ExpectTexts({
        {GetTimeFormat(-3), "00:00:00"},
        {GetTimeFormat(90061), "25:01:01"},
        {GetTimeFormat(TimeSpan::FromSeconds(59.9996)), "01:00"},
        {GetItemTimeFormat(5400), "01:30"},
        {GetShopTimeFormat(3599), "59m"},
        {GetOfflineTimeFormat(9000), "2.5h"},
        {GetOfflineTimeFormat(180), "0h"},
        {GetEventCountdownFormat(0), "Finished"},
        {GetEventCountdownFormat(-5), "-5s"},
        {GetEventCountdownFormat(86400), "1d 0h"},
        {GetTimeDHMAbbrShort(0), "0s"},
        {GetTimeDHMAbbrShort(3601), "1h"},
        {GetTimeDHMAbbrShort(3660), "1h 1m"},
        {GetTimeDHMAbbr(0), "0 second"},
        {GetTimeDHMAbbr(7201), "2 hours"},
        {GetTimeDHMString(0), "0 seconds"},
        {GetTimeDHMString(125), "2M 5S"},
        {GetTimeDHMString(88200), "1D"},
        {GetTimeHMString(5400), "1.5 hour"},
        {GetTimeHMString(7201), "2.1 hours"},
        {GetTimeDHMSString(3603, 3), "1h 0m 3s"},
        {GetTimeDHMSString(3600, 9, true, true), "1H 0M 0S"},
        {GetTimeSingleDHMString(60, true), "1 minute"},
        {GetTimeSingleDHMString(90, true), "1.5 min"},
        {GetTimeSingleDHMString(86400), "1 day"},
        {GetTaskSingleDHMString(5400), "1.5h"},
        {GetRemainingTimeFormat(2, 'h', 's'), "2h 0m"},
        {GetRemainingTimeFormat(90, 'm', 'm'), "01:30:00"},
        {GetRemainingTimeFormat(90, 's', 'l'), "00:01:30"},
        {GetRemainingTimeFormat(2, 'd', 'l'), "2 days"},
        {GetRemainingTimeFormat(30, 's', '?'), "0"},
        {Parse2FloatSecond(TimeSpan::FromSeconds(12.345)), "12.35\""},
    });
    // A negative duration counts as zero, but NaN has no time to show and is refused.
    EXPECT_THROW(GetTimeFormat(NAN), std::invalid_argument);
}

TEST(GameClockTest, ANewDayBeginsAtLocalMidnight) {
    using namespace TimeUtils;
    WallClock::MakeVirtual(ConvertDateTimeToUTC({2026, 12, 26, 12}));
    EXPECT_EQ(GetCurrentUTSeconds(), 1'798'286'400);
    const std::int64_t earlier = GetCurrentLocalSeconds();
    std::int64_t now = 0;
    // Stops one second short of midnight, so the next single second decides.
    WallClock::Advance(static_cast<double>(GetTodayRemainSeconds() - 1));
    // The call also writes the current time into its second argument, which the checks below go on
    // to use.
    EXPECT_FALSE(isNewDay(earlier, now));
    WallClock::Advance(1);
    EXPECT_TRUE(isNewDay(earlier, now));
    EXPECT_FALSE(isSameNaturalDay(now - 1, now));
    // The same two moments lie on different calendar days but still count as the same day here, so
    // the two helpers are not interchangeable.
    EXPECT_TRUE(isSameDay(static_cast<double>(now - 1), static_cast<double>(now)));
    EXPECT_EQ(getNowToMonthEndTimeLimit({2026, 12, 31, 23}), 3600);
}

}  // namespace
}  // namespace kelvario
