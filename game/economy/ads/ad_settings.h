#pragma once
// The ad system's settings. Keys and unit ids are data, never logged.
#include <cstdint>
#include <string>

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
  std::string AdNetworkAndroidAppId;
  std::string AdNetworkIOSAppId;
  MediationSdkSettings MediationSettings;
};

}  // namespace game
