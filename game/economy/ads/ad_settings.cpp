/*
 * Fills an AdSettings from a JSON object, each nested object through its own child reader. The
 * fallback passed to each Get is the field's current value, so the struct's initialisers are the
 * only place where defaults live.
 */
#include "game/economy/ads/ad_settings.h"

namespace game {

AdSettings AdSettings::Read(platform::json::ObjectReader& reader) {
  AdSettings s;
  s.AdNetworkAndroidAppId = reader.Get<std::string>("AdNetworkAndroidAppId", s.AdNetworkAndroidAppId);
  s.AdNetworkIOSAppId = reader.Get<std::string>("AdNetworkIOSAppId", s.AdNetworkIOSAppId);
  platform::json::ObjectReader mediation = reader.Child("MediationSettings");
  // m refers into s, so the writes below land in the returned object.
  MediationSdkSettings& m = s.MediationSettings;
  m.SDKKey = mediation.Get<std::string>("SDKKey", m.SDKKey);
  m.UserId = mediation.Get<std::string>("UserId", m.UserId);
  platform::json::ObjectReader banner = mediation.Child("Banner");
  m.Banner.Identifier = banner.Get<std::string>("Identifier", m.Banner.Identifier);
  // Without a RefreshTimeout member the 10 seconds set in AdBannerUnit stay.
  m.Banner.RefreshTimeout = banner.Get<int32_t>("RefreshTimeout", m.Banner.RefreshTimeout);
  m.Interstitial.Identifier = mediation.Child("Interstitial").Get<std::string>("Identifier", m.Interstitial.Identifier);
  m.Rewarded.Identifier = mediation.Child("Rewarded").Get<std::string>("Identifier", m.Rewarded.Identifier);
  reader.Finish();
  return s;
}

}  // namespace game
