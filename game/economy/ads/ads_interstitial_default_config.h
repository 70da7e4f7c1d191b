#pragma once
// ADSInterstitialDefaultConfig: the shipped pacing rules (content/settings/ads_interstitial.json), the
// default of "ADSInterstitialConfig" bound as an IDefaultConfig. Members absent from the file keep
// the code defaults below; an event number outside InterstitialEventTypes fails the file at load.
//
//   {"UseAdBreaker": true, "AdBreakTime": 1.5, "InterstitialAwaitTime": 5.0, "InterstitialCooldown": 120,
//    "MinInterstitialLevel": 7, "EventTypes": [0, 1, 2, 3, 4, 5, 6], "IsPriority": false}
//
// Config() and CopiedObject() make a new configuration each call; the event list is shared.
#include <cstdint>
#include <memory>

#include "game/economy/ads/ads_interstitial_config.h"
#include "game/services/remote_config/i_default_config.h"
#include "platform/json/object_reader.h"

namespace game {

class ADSInterstitialDefaultConfig final : public IDefaultConfig {
 public:
  static constexpr const char* kContentKey = "settings/ads_interstitial";

  static ADSInterstitialDefaultConfig Read(platform::json::ObjectReader& reader);

  bool IsPriority() const override { return _isPriority; }
  const RemoteConfigType& Type() const override { return RemoteConfigType::Of<ADSInterstitialConfig>(); }
  std::shared_ptr<const BaseRemoteConfig> Config() const override { return CopiedObject(); }
  std::shared_ptr<ADSInterstitialConfig> CopiedObject() const;

  bool _useAdBreaker = true;
  float _adBreakTime = 1.5f;
  float _interstitialAwaitTime = 5.0f;
  int32_t _interstitialCooldown = 120;
  int32_t _minInterstitialLevel = 7;
  std::shared_ptr<const ADSInterstitialConfig::EventList> _eventTypes =
      std::make_shared<ADSInterstitialConfig::EventList>();
  bool _isPriority = false;
};

}  // namespace game
