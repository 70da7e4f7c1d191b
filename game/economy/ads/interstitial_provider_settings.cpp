/*
 * Reads the show timeout from JSON, keeping the struct's 90 when the key is absent and reporting 0
 * or less.
 */
#include "game/economy/ads/interstitial_provider_settings.h"

namespace game {

InterstitialProviderSettings InterstitialProviderSettings::Read(platform::json::ObjectReader& reader) {
  InterstitialProviderSettings s;
  s.ShowTimeout = reader.Get<float>("ShowTimeout", s.ShowTimeout);
  if (s.ShowTimeout <= 0.0f) reader.FailAt("ShowTimeout", "must be above 0");
  return s;
}

}  // namespace game
