/*
 * Pins the exact text of the timer formats, the same-day test and the conversion between dates and
 * 32-bit timestamps. The formatting cases run from a table that names the function to call. Unit
 * letters are shared static state in TimeUtils, so the tests that depend on them reset them to the
 * defaults.
 */
#include "game/core/time/time_utils.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/time/timestamp.h"

namespace game {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 86400;

TEST(TimeUtils, TimerFormatsAsATable) {
  TimeUtils::ResetUnitTexts();
  // The format must be one of the four names tested in the loop below. Seconds are a double so
  // that a fraction such as 59.9 can reach the TimeSpan functions.
  struct Case {
    const char* format;
    double seconds;
    const char* expected;
  };
  // The rows show where the formats differ. HMSShort leaves out zero units and keeps counting
  // hours past a day (26h), HMS pads and shows two units, turning 100 hours into 4 days and 4
  // hours, and Format adds a day prefix: 90061 = 86400 + 3600 + 60 + 1. Dot drops whole days, so
  // 25 hours reads 01:00:00, and cuts fractions instead of rounding. Negative times read as zero.
  const Case cases[] = {
      {"HMSShort", 3600, "1h"},
      {"HMSShort", 61, "1m 1s"},
      {"HMSShort", 0, ""},
      {"HMSShort", kDay + 2 * kHour + 30 * 60, "26h 30m"},
      {"HMSShort", 2 * kHour + 5, "2h 5s"},
      {"HMSShort", -30, ""},
      {"HMS", 59, "00m 59s"},
      {"HMS", kDay, "24h 00m"},
      {"HMS", 100 * kHour, "04d 04h"},
      {"HMS", 4 * kDay + 12 * kHour, "04d 12h"},
      {"HMS", kHour + 5 * 60, "01h 05m"},
      {"HMS", 5 * 60 + 7, "05m 07s"},
      {"HMS", -5, "00m 00s"},
      {"Format", 90061, "Days 1 - 01:01:01"},
      {"Format", 65, "01:05"},
      {"Format", -65, "00:00"},
      {"Dot", 25 * kHour, "01:00:00"},
      {"Dot", 59.9, "00:59"},
      {"Dot", -1, "00:00"},
  };
  for (const auto& c : cases) {
    std::string got;
    const std::string format = c.format;
    if (format == "HMSShort") got = TimeUtils::GetTimerFormatHMSShort(TimeSpan(c.seconds));
    if (format == "HMS") got = TimeUtils::GetTimerFormatHMS(static_cast<int32_t>(c.seconds));
    if (format == "Format") got = TimeUtils::GetTimeFormat(static_cast<int32_t>(c.seconds));
    if (format == "Dot") got = TimeUtils::GetTimeFormatDot(TimeSpan(c.seconds));
    EXPECT_EQ(got, c.expected) << c.format << " of " << c.seconds;
  }
}

TEST(TimeUtils, UnitTextsAreReplacedButTheDayLetterStays) {
  // Only hours, minutes and seconds can be replaced, so the day in the second check keeps its "d".
  TimeUtils::SetUnitTexts("ч", "м", "с");
  EXPECT_EQ(TimeUtils::GetTimerFormatHMSShort(TimeSpan(kHour + 61)), "1ч 1м 1с");
  EXPECT_EQ(TimeUtils::GetTimerFormatHMS(100 * kHour), "04d 04ч");
  TimeUtils::ResetUnitTexts();
}

TEST(TimeUtils, TextFormatTakesMinutesAndSeconds) {
  // The span is 1:07:03, and the hour is dropped, not added to the minutes as 67.
  EXPECT_EQ(TimeUtils::GetTimerFormatWithText("{0}:{1}", TimeSpan(kHour + 7 * 60 + 3)), "07:03");
  EXPECT_EQ(TimeUtils::Get00(7), "07");
  EXPECT_EQ(TimeUtils::Get00(100), "100");
}

TEST(TimeUtils, SameDayComparesDayOfYearAndYear) {
  // Both dates are day 365 of their year, so comparing the day of the year alone would wrongly
  // match them.
  const DateTime lastDayOf2025 = Timestamp::GetDateTimeLocal(1767139200);  // 2025-12-31 00:00
  const DateTime lastDayOf2026 = Timestamp::GetDateTimeLocal(1798675200);  // 2026-12-31 00:00
  EXPECT_FALSE(TimeUtils::IsSameDay(lastDayOf2025, lastDayOf2026));
  EXPECT_TRUE(TimeUtils::IsSameDay(lastDayOf2025, lastDayOf2025 + std::chrono::hours(23)));
  EXPECT_FALSE(TimeUtils::IsSameDay(lastDayOf2025, lastDayOf2025 + std::chrono::hours(24)));
}

TEST(Timestamp, RoundsToTheNearestSecondWithTiesToEven) {
  // A tie goes to the even second: 1.5 and 2.5 both give 2, while 2.6 is past the tie and gives 3.
  EXPECT_EQ(Timestamp::GetTimestamp(Timestamp::Epoch() + std::chrono::milliseconds(1500)), 2);
  EXPECT_EQ(Timestamp::GetTimestamp(Timestamp::Epoch() + std::chrono::milliseconds(2500)), 2);
  EXPECT_EQ(Timestamp::GetTimestamp(Timestamp::Epoch() + std::chrono::milliseconds(2600)), 3);
  // The local and UTC conversions agree, so no time zone offset is applied.
  EXPECT_EQ(Timestamp::GetDateTimeLocal(42), Timestamp::GetDateTimeUTC(42.0));
}

TEST(Timestamp, DatesBeyondTheInt32RangeStopAtItsLimits) {
  struct Case {
    const char* name;
    double seconds;
    int32_t stamp;
  };
  // Rounding comes into play before the limit: 2147483647.4 rounds down to the largest int32,
  // while 2147483648 is one too many and is held at that limit instead of wrapping to a negative
  // stamp.
  const Case cases[] = {
      {"the last second of 2038-01-19 03:14", 2147483647.0, INT32_MAX},
      {"half a second later still rounds into range", 2147483647.4, INT32_MAX},
      {"one second past the range", 2147483648.0, INT32_MAX},
      {"a clock set to 2100", 4102444800.0, INT32_MAX},
      {"the first second of the range", -2147483648.0, INT32_MIN},
      {"1900, before the range", -2208988800.0, INT32_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Timestamp::GetTimestamp(Timestamp::GetDateTimeUTC(c.seconds)), c.stamp) << c.name;
  }
}

}  // namespace
}  // namespace game
