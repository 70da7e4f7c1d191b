#pragma once
// A calendar date and time as the game stores it: a wall-clock reading in microseconds since
// 1 January 1970. A local reading is the local wall clock encoded the same way; the kind says
// which, and only the clocks that make a reading look at it.
#include <chrono>
#include <cstdint>

namespace game {

enum class DateTimeKind { Utc, Local };

struct DateTime {
  using Clock = std::chrono::sys_time<std::chrono::microseconds>;

  Clock value{};
  DateTimeKind kind = DateTimeKind::Utc;

  static DateTime NowUtc();
  static DateTime NowLocal();
  static DateTime FromSeconds(double seconds, DateTimeKind kind);

  double SecondsSinceEpoch() const;
  int Year() const;
  int DayOfYear() const;  // 1..366
  DateTime operator+(std::chrono::microseconds span) const { return {value + span, kind}; }
  auto operator<=>(const DateTime& other) const { return value <=> other.value; }
  bool operator==(const DateTime& other) const { return value == other.value; }
};

// A span of time in seconds; negative spans are allowed here and clamped where they are shown.
using TimeSpan = std::chrono::duration<double>;

}  // namespace game
