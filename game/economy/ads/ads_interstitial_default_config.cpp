/*
 * Turns the settings file into default pacing rules and makes configurations from them on demand.
 * Read starts from a default-constructed object and passes each current value as the fallback, so
 * the defaults stand in one place, the class declaration.
 */
#include "game/economy/ads/ads_interstitial_default_config.h"

#include <string>
#include <vector>

namespace game {

ADSInterstitialDefaultConfig ADSInterstitialDefaultConfig::Read(platform::json::ObjectReader& reader) {
  ADSInterstitialDefaultConfig c;
  c._useAdBreaker = reader.Get<bool>("UseAdBreaker", c._useAdBreaker);
  c._adBreakTime = reader.Get<float>("AdBreakTime", c._adBreakTime);
  c._interstitialAwaitTime = reader.Get<float>("InterstitialAwaitTime", c._interstitialAwaitTime);
  c._interstitialCooldown = reader.Get<int32_t>("InterstitialCooldown", c._interstitialCooldown);
  c._minInterstitialLevel = reader.Get<int32_t>("MinInterstitialLevel", c._minInterstitialLevel);
  // Without this key the list stays empty, and an empty list lets no event type through.
  if (reader.Has("EventTypes")) {
    auto list = std::make_shared<ADSInterstitialConfig::EventList>();
    for (int32_t number : reader.Get<std::vector<int32_t>>("EventTypes", {})) {
      // Numbers 0 to 6 pass and 7 or -1 fails; the check comes before the cast, which would accept
      // them silently.
      if (number < 0 || number >= kInterstitialEventTypesCount) {
        reader.FailAt("EventTypes", "unknown interstitial event type " + std::to_string(number));
      }
      list->push_back(static_cast<InterstitialEventTypes>(number));
    }
    c._eventTypes = std::move(list);
  }
  c._isPriority = reader.Get<bool>("IsPriority", c._isPriority);
  return c;
}

std::shared_ptr<ADSInterstitialConfig> ADSInterstitialDefaultConfig::CopiedObject() const {
  // Every copy gets the same list pointer; this holds because the list is const and ReadJson swaps
  // in a new list instead of editing it.
  return std::make_shared<ADSInterstitialConfig>(_useAdBreaker, _adBreakTime, _interstitialAwaitTime,
                                                 _interstitialCooldown, _minInterstitialLevel, _eventTypes);
}

}  // namespace game
