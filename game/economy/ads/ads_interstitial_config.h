#pragma once
// ADSInterstitialConfig: the interstitial pacing rules the server may override (remote key
// "ADSInterstitialConfig").
//
//   {"UseAdBreaker": true, "AdBreakTime": 1.5, "InterstitialAwaitTime": 5, "InterstitialCooldown": 120,
//    "MinInterstitialLevel": 7, "EventTypes": [0, 1, 3]}
//
// A member absent from the JSON keeps its code default; one of the wrong kind throws
// nlohmann::json::exception. The event list is shared with the default that made it; EventTypes()
// builds its set once and keeps it. Cached objects are never changed, so read it only.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "game/economy/ads/interstitial_event_types.h"
#include "game/services/remote_config/base_remote_config.h"

namespace game {

class ADSInterstitialConfig final : public BaseRemoteConfig {
 public:
  static constexpr const char* kTypeName = "ADSInterstitialConfig";
  using EventList = std::vector<InterstitialEventTypes>;

  ADSInterstitialConfig() = default;
  ADSInterstitialConfig(bool useAdBreaker, float adBreakTime, float interstitialAwaitTime, int32_t interstitialCooldown,
                        int32_t minInterstitialLevel, std::shared_ptr<const EventList> eventTypes);

  void ReadJson(const nlohmann::json& json) override;

  const std::set<InterstitialEventTypes>& EventTypes() const;

  bool UseAdBreaker = false;
  float AdBreakTime = 0.0f;            // seconds the notice stays once shown
  float InterstitialAwaitTime = 0.0f;  // longest wait for a load, seconds
  int32_t InterstitialCooldown = 0;    // least seconds between ad activity and the next interstitial
  int32_t MinInterstitialLevel = 0;    // interstitials only above this regular level number

 private:
  std::shared_ptr<const EventList> _eventTypes = std::make_shared<EventList>();
  mutable std::optional<std::set<InterstitialEventTypes>> _eventTypesSet;
};

}  // namespace game
