#pragma once
// The network's settings, from content/settings/network.json: the offline switch, the time servers
// and the HTTP reachability check. Absent members keep the game's own defaults.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/object_reader.h"

namespace game {

struct NtpSettings {
  // Tried in order: four numbered hosts and the unnumbered host of one operator, then three others.
  std::vector<std::string> hosts = {"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org",   "3.pool.ntp.org",
                                    "pool.ntp.org",   "time.nist.gov",  "ptbtime1.ptb.de", "ntp.nict.jp"};
  int32_t port = 123;
  int32_t timeoutMs = 5000;         // each of the send and the receive wait, scaled game time
  int32_t retryIntervalMs = 60000;  // between passes over the hosts, scaled game time
};

struct HttpCheckSettings {
  std::string url = "https://www.wikipedia.org/";
  int32_t timeoutMs = 5000;  // the whole request
  int32_t maxRedirects = 3;
};

struct NetworkSettings {
  static constexpr const char* kContentKey = "settings/network";

  bool offline = false;
  NtpSettings ntp;
  HttpCheckSettings httpCheck;

  // A port outside 1..65535, a time not above 0, a negative redirect count or an empty host list
  // fails the file.
  static NetworkSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
