/*
 * Reads the monitor's settings over the struct's defaults and checks the numeric ranges that
 * EthernetService relies on without checking again.
 */
#include "game/core/device/ethernet_monitoring_settings.h"

namespace game {

EthernetMonitoringSettings EthernetMonitoringSettings::Read(platform::json::ObjectReader& reader) {
  EthernetMonitoringSettings s;
  s.PingAddress = reader.Get<std::string>("PingAddress", s.PingAddress);
  s.IsMonitoringOnStart = reader.Get<bool>("IsMonitoringOnStart", s.IsMonitoringOnStart);
  s.PingPort = reader.Get<int32_t>("PingPort", s.PingPort);
  s.PingTimeoutMs = reader.Get<int32_t>("PingTimeoutMs", s.PingTimeoutMs);
  s.PingRetryMs = reader.Get<int32_t>("PingRetryMs", s.PingRetryMs);
  // EthernetService casts the port to uint16_t, where 65536 would silently become 0.
  if (s.PingPort < 1 || s.PingPort > 65535) reader.FailAt("PingPort", "must be a port from 1 to 65535");
  if (s.PingTimeoutMs <= 0) reader.FailAt("PingTimeoutMs", "must be above 0");
  // With a retry time of 0, each poll that finds the probe unfinished would replace it at once.
  if (s.PingRetryMs <= 0) reader.FailAt("PingRetryMs", "must be above 0");
  reader.Finish();
  return s;
}

}  // namespace game
