/*
 * Loads the network settings and rejects values outside their ranges. Each child section is read,
 * checked and finished before the parent reader is finished.
 */
#include "game/services/ntp/network_settings.h"

namespace game {

NetworkSettings NetworkSettings::Read(platform::json::ObjectReader& reader) {
  NetworkSettings s;
  s.offline = reader.Get<bool>("offline", s.offline);

  platform::json::ObjectReader ntp = reader.Child("ntp");
  // The default list is used as the fallback; a list given in the file replaces it whole and is
  // not merged.
  s.ntp.hosts = ntp.Get<std::vector<std::string>>("hosts", s.ntp.hosts);
  s.ntp.port = ntp.Get<int32_t>("port", s.ntp.port);
  s.ntp.timeoutMs = ntp.Get<int32_t>("timeoutMs", s.ntp.timeoutMs);
  s.ntp.retryIntervalMs = ntp.Get<int32_t>("retryIntervalMs", s.ntp.retryIntervalMs);
  if (s.ntp.hosts.empty()) ntp.FailAt("hosts", "must name at least one host");
  // The port is held in 32 bits, so a value such as 70000 reaches this check without wrapping.
  if (s.ntp.port < 1 || s.ntp.port > 65535) ntp.FailAt("port", "must be a port from 1 to 65535");
  if (s.ntp.timeoutMs <= 0) ntp.FailAt("timeoutMs", "must be above 0");
  if (s.ntp.retryIntervalMs <= 0) ntp.FailAt("retryIntervalMs", "must be above 0");
  ntp.Finish();

  platform::json::ObjectReader http = reader.Child("httpCheck");
  s.httpCheck.url = http.Get<std::string>("url", s.httpCheck.url);
  s.httpCheck.timeoutMs = http.Get<int32_t>("timeoutMs", s.httpCheck.timeoutMs);
  s.httpCheck.maxRedirects = http.Get<int32_t>("maxRedirects", s.httpCheck.maxRedirects);
  if (s.httpCheck.timeoutMs <= 0) http.FailAt("timeoutMs", "must be above 0");
  // Zero is accepted here, unlike for the times, which must be at least 1.
  if (s.httpCheck.maxRedirects < 0) http.FailAt("maxRedirects", "must not be negative");
  http.Finish();

  reader.Finish();
  return s;
}

}  // namespace game
