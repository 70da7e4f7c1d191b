/*
 * Carries one settings action text to the analytics pipeline as an event that is not force-sent.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"

namespace game {

// "settings": a settings switch turned on or off.
class SettingsAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  // Pass one of the switch constants of EventParameters, such as SOUND_OFF; the text must name
  // both the switch and its new state.
  explicit SettingsAnalyticEvent(std::string action);

  std::string Name() const override { return EventNames::SETTINGS; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
