#include "game/core/time/timestamp.h"

#include "game/core/storage/serialization/number_conversions.h"

namespace game {

int32_t Timestamp::GetTimestamp(const DateTime& date) {
  // Dates past 2038 or before 1902 stop at the int32 limits; a plain cast would be undefined there.
  return storage::SaturatingToInt32(date.SecondsSinceEpoch());
}

DateTime Timestamp::GetDateTimeLocal(int32_t seconds) { return DateTime::FromSeconds(seconds, DateTimeKind::Local); }

DateTime Timestamp::GetDateTimeUTC(double seconds) { return DateTime::FromSeconds(seconds, DateTimeKind::Utc); }

}  // namespace game
