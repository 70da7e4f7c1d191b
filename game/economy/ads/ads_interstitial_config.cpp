/*
 * Holds one set of pacing rules, filled by the constructor or by JSON laid over the values already
 * present. Event types are kept as a shared list and turned into a set at the first query, so the
 * two must be kept in step whenever the list is replaced.
 */
#include "game/economy/ads/ads_interstitial_config.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
template <typename T>
void ReadMember(const nlohmann::json& json, const char* name, T& out) {
  // A member present as null is not treated as absent: the conversion throws.
  if (json.contains(name)) out = json.at(name).get<T>();
}
}  // namespace

// A null list becomes an empty one, so EventTypes() can dereference it without a check.
ADSInterstitialConfig::ADSInterstitialConfig(bool useAdBreaker, float adBreakTime, float interstitialAwaitTime,
                                             int32_t interstitialCooldown, int32_t minInterstitialLevel,
                                             std::shared_ptr<const EventList> eventTypes)
    : UseAdBreaker(useAdBreaker),
      AdBreakTime(adBreakTime),
      InterstitialAwaitTime(interstitialAwaitTime),
      InterstitialCooldown(interstitialCooldown),
      MinInterstitialLevel(minInterstitialLevel),
      _eventTypes(eventTypes ? std::move(eventTypes) : std::make_shared<EventList>()) {}

void ADSInterstitialConfig::ReadJson(const nlohmann::json& json) {
  BaseRemoteConfig::ReadJson(json);
  ReadMember(json, "UseAdBreaker", UseAdBreaker);
  ReadMember(json, "AdBreakTime", AdBreakTime);
  ReadMember(json, "InterstitialAwaitTime", InterstitialAwaitTime);
  ReadMember(json, "InterstitialCooldown", InterstitialCooldown);
  ReadMember(json, "MinInterstitialLevel", MinInterstitialLevel);
  if (json.contains("EventTypes")) {
    // A fresh list is filled because the current one may be shared; a number that fails to convert
    // leaves the old list in place.
    auto list = std::make_shared<EventList>();
    for (const auto& number : json.at("EventTypes")) list->push_back(static_cast<InterstitialEventTypes>(number.get<int>()));
    _eventTypes = std::move(list);
    // Without this reset, a set built earlier from [0, 1] would still answer after the list became
    // [3].
    _eventTypesSet.reset();
  }
}

const std::set<InterstitialEventTypes>& ADSInterstitialConfig::EventTypes() const {
  // Duplicates collapse here: [3, 0, 3] gives {0, 3}. The returned reference points into this
  // object, so callers keep the configuration alive while they use it.
  if (!_eventTypesSet) _eventTypesSet.emplace(_eventTypes->begin(), _eventTypes->end());
  return *_eventTypesSet;
}

}  // namespace game
