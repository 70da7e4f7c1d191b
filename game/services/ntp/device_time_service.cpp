/*
 * Answers time queries from a replaceable UTC source and stores synchronisation callbacks without
 * running them.
 */
#include "game/services/ntp/device_time_service.h"

#include <cmath>
#include <utility>

#include "game/core/class_extensions.h"

namespace game {

DeviceTimeService::DeviceTimeService() : _utcNow(&DateTime::NowUtc) {}

DeviceTimeService::DeviceTimeService(UtcSource utcNow) : _utcNow(std::move(utcNow)) {
  ClassExtensions::ThrowIfNull(_utcNow);
}

// Rounds down to whole seconds: 1700000000.9 becomes 1700000000.
double DeviceTimeService::UtcNowSeconds() const { return std::floor(UtcNow().SecondsSinceEpoch()); }

DateTime DeviceTimeService::UtcNow() const {
  DateTime now = _utcNow();
  // Only the label is overwritten; a source that returns local time is not converted.
  now.kind = DateTimeKind::Utc;
  return now;
}

void DeviceTimeService::Request(std::function<void()> callback) { _requests.push_back(std::move(callback)); }

}  // namespace game
