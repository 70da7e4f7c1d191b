#pragma once
// Start-up settings of the product-analytics SDK. ApiKey is the SDK key: held, handed to the SDK, never logged.
#include <cstdint>
#include <string>

namespace game {

struct ProductAnalyticsInitSettings {
  std::string ApiKey;
  int32_t SessionTimeout = 10;  // seconds
  bool ExceptionsReporting = true;
  bool LocationTracking = false;
  bool Logs = false;
  bool HandleFirstActivationAsUpdate = false;
  bool StatisticsSending = true;
};

}  // namespace game
