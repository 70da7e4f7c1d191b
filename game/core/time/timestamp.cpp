#include "game/core/time/timestamp.h"

#include <cmath>

namespace game {

int32_t Timestamp::GetTimestamp(const DateTime& date) {
  return static_cast<int32_t>(std::nearbyint(date.SecondsSinceEpoch()));  // the default mode rounds ties to even
}

DateTime Timestamp::GetDateTimeLocal(int32_t seconds) { return DateTime::FromSeconds(seconds, DateTimeKind::Local); }

DateTime Timestamp::GetDateTimeUTC(double seconds) { return DateTime::FromSeconds(seconds, DateTimeKind::Utc); }

}  // namespace game
