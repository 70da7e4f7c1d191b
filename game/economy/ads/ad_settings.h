#pragma once
// The ad system's settings (content/settings/ads.json). Keys and unit ids are data: the code holds
// none and never logs the key.
#include <cstdint>
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct AdUnit {
  std::string Identifier;
};

struct AdBannerUnit : AdUnit {
  int32_t RefreshTimeout = 10;  // seconds
};

struct MediationSdkSettings {
  std::string SDKKey;
  std::string UserId;
  AdBannerUnit Banner;
  AdUnit Interstitial;
  AdUnit Rewarded;
};

struct AdSettings {
  static constexpr const char* kContentKey = "settings/ads";

  std::string AdNetworkAndroidAppId;
  std::string AdNetworkIOSAppId;
  MediationSdkSettings MediationSettings;

  static AdSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
