/*
 * Builds timer texts from spans and second counts. The formatters reduce their input to whole
 * seconds of at least zero, split it into days, hours, minutes and seconds, and then choose which
 * units to show. The unit letters sit in one shared static, so SetUnitTexts affects the texts
 * built after it, not those already shown.
 */
#include "game/core/time/time_utils.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"

namespace game {

namespace {
struct Parts {
  int64_t days, hours, minutes, seconds;
};

// Whole units of a span; a negative span counts as zero.
Parts Split(int64_t total) {
  total = std::max<int64_t>(total, 0);
  // Each field is the remainder below the next larger unit: 90061 gives 1 day, 25 % 24 = 1 hour,
  // 1501 % 60 = 1 minute and 1 second.
  return {total / 86400, (total / 3600) % 24, (total / 60) % 60, total % 60};
}

int64_t WholeSeconds(TimeSpan span) {
  const double s = span.count();
  // NaN and infinity become 0 here, because converting them to an integer is undefined; fractions
  // are dropped, so 59.9 gives 59.
  return std::isfinite(s) && s > 0 ? static_cast<int64_t>(std::floor(s)) : 0;
}
}  // namespace

TimeUtils::UnitTexts& TimeUtils::Units() {
  static UnitTexts units;
  return units;
}

void TimeUtils::SetUnitTexts(std::string hours, std::string minutes, std::string seconds) {
  Units().h = std::move(hours);
  Units().m = std::move(minutes);
  Units().s = std::move(seconds);
}

void TimeUtils::ResetUnitTexts() { Units() = UnitTexts{}; }

std::string TimeUtils::GetTimerFormatHMSShort(TimeSpan span) {
  const Parts p = Split(WholeSeconds(span));
  std::string out;
  out.reserve(7);
  if (p.days > 0) {
    // From one day on, the days are folded into the hours and the seconds are left out: 90061 s
    // gives "25h 1m" with the default letters.
    out += std::to_string(p.days * 24 + p.hours) + h() + Space + std::to_string(p.minutes) + m();
    return out;
  }
  // Units at zero are skipped, so 3605 s gives "1h 5s", and a span below one second gives an empty
  // text.
  auto add = [&out](int64_t value, const std::string& unit) {
    if (value <= 0) return;
    if (!out.empty()) out += Space;
    out += std::to_string(value) + unit;
  };
  add(p.hours, h());
  add(p.minutes, m());
  add(p.seconds, s());
  return out;
}

std::string TimeUtils::GetTimerFormatHMS(int32_t seconds) {
  const int64_t total = std::max<int64_t>(seconds, 0);
  const Parts p = Split(total);
  const int64_t totalHours = total / 3600;
  std::string out;
  out.reserve(7);
  // Two units are shown, and days replace a three-digit hour count: 90061 s gives "25h 01m", while
  // 360000 s, exactly 100 hours, gives "04d 04h".
  if (p.days > 0 && totalHours >= 100) {
    out = Get00(p.days) + d() + Space + Get00(p.hours) + h();
  } else if (p.days > 0) {
    out = Get00(totalHours) + h() + Space + Get00(p.minutes) + m();
  } else if (p.hours > 0) {
    out = Get00(p.hours) + h() + Space + Get00(p.minutes) + m();
  } else {
    out = Get00(p.minutes) + m() + Space + Get00(p.seconds) + s();
  }
  return out;
}

std::string TimeUtils::Get00(int64_t number) {
  return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

std::string TimeUtils::GetTimeFormat(int32_t seconds) {
  const Parts p = Split(seconds);
  std::string out;
  if (p.days > 0) out += platform::Format("Days {0} - ", p.days);
  if (p.hours != 0) out += Get00(p.hours) + ":";
  out += platform::Format("{0}:{1}", Get00(p.minutes), Get00(p.seconds));
  return out;
}

std::string TimeUtils::GetTimeFormatDot(TimeSpan span) {
  const Parts p = Split(WholeSeconds(span));
  std::string out;
  if (p.hours > 0) out += Get00(p.hours) + ":";
  out += Get00(p.minutes) + ":" + Get00(p.seconds);
  return out;
}

std::string TimeUtils::GetTimerFormatWithText(const std::string& format, TimeSpan span) {
  const Parts p = Split(WholeSeconds(span));
  return platform::Format(format, Get00(p.minutes), Get00(p.seconds));
}

bool TimeUtils::IsSameDay(const DateTime& a, const DateTime& b) {
  // The day number repeats every year, so the year must match too. Both dates are compared as they
  // read, without a zone shift between kinds.
  return a.DayOfYear() == b.DayOfYear() && a.Year() == b.Year();
}

}  // namespace game
