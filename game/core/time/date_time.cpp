/*
 * Converts between clock readings, seconds and calendar fields. A local reading gets its zone
 * offset added when it is made, so the calendar getters can break down either kind as if it were
 * UTC.
 */
#include "game/core/time/date_time.h"

#include <cmath>
#include <ctime>

namespace game {

namespace {
std::tm Civil(const DateTime& date) {
  // Floor keeps readings before 1970 on their own day: -0.5 s becomes -1, the last second of 1969,
  // where truncation would give 0, already 1970.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(date.value).time_since_epoch().count();
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm out{};
  gmtime_r(&t, &out);  // the reading is already a wall clock: no zone to apply
  return out;
}
}  // namespace

DateTime DateTime::NowUtc() {
  return {std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()), DateTimeKind::Utc};
}

DateTime DateTime::NowLocal() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // t holds whole seconds only, so the difference to now puts the fraction back: t = 1000, offset
  // 7200 and 0.25 s left over give 8200.25.
  return FromSeconds(static_cast<double>(t + local.tm_gmtoff) +
                         std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count(),
                     DateTimeKind::Local);
}

DateTime DateTime::FromSeconds(double seconds, DateTimeKind kind) {
  const auto micros = std::chrono::microseconds(static_cast<int64_t>(std::llround(seconds * 1e6)));
  return {Clock(micros), kind};
}

double DateTime::SecondsSinceEpoch() const {
  return std::chrono::duration<double>(value.time_since_epoch()).count();
}

int DateTime::Year() const { return Civil(*this).tm_year + 1900; }
int DateTime::DayOfYear() const { return Civil(*this).tm_yday + 1; }

}  // namespace game
