#pragma once
// The settings of the internet monitor, from content/settings/ethernet_monitoring.json.
#include <cstdint>
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct EthernetMonitoringSettings {
  static constexpr const char* kContentKey = "settings/ethernet_monitoring";

  // Read only as an IPv4 literal, never as a host name: a public DNS resolver.
  std::string PingAddress = "9.9.9.9";
  bool IsMonitoringOnStart = true;
  int32_t PingPort = 53;         // the resolver's DNS port; a TCP handshake with it is the probe
  int32_t PingTimeoutMs = 4000;  // real time a probe may take before it counts as not completed
  int32_t PingRetryMs = 15000;   // real time between probe starts while none has completed

  // Absent members keep the defaults; a port outside 1..65535 or a time not above 0 fails the file.
  static EthernetMonitoringSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
