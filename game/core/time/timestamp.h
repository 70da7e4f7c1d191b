#pragma once
// Dates as whole seconds since 1970, the form in which the game stores times.
#include <cstdint>

#include "game/core/time/date_time.h"

namespace game {

class Timestamp {
 public:
  static DateTime Epoch() { return {}; }

  // Whole seconds since Epoch, rounded to the nearest (a tie goes to the even number), held at the
  // int32 limits beyond them. The kind is not looked at: a local reading gives local wall-clock
  // seconds.
  static int32_t GetTimestamp(const DateTime& date);
  // Epoch plus the seconds; no zone shift in either, so both give the same instant.
  static DateTime GetDateTimeLocal(int32_t seconds);
  static DateTime GetDateTimeUTC(double seconds);
};

}  // namespace game
