#pragma once
// How long the interstitial provider lets one request run once it leaves the wait (the ad-break
// notice and the ad itself), in unscaled seconds (content/settings/interstitial_provider.json). A
// show that never ends would otherwise drop every later gated move.
//
//   {"ShowTimeout": 90}
#include "platform/json/object_reader.h"

namespace game {

struct InterstitialProviderSettings {
  static constexpr const char* kContentKey = "settings/interstitial_provider";

  float ShowTimeout = 90.0f;

  static InterstitialProviderSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
