/*
 * Carries one tutorial step text to the analytics pipeline as an event that is not force-sent.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_names.h"

namespace game {

// "tutorial": a tutorial step started or completed ("1_step_start").
class TutorialAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  // Build the text with EventParameters::N_STEP_START or N_STEP_COMPLETED; a bare "1" would be
  // sent as it stands.
  explicit TutorialAnalyticEvent(std::string stepName);

  std::string Name() const override { return EventNames::TUTORIAL; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
