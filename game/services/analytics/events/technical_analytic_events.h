#pragma once
// The four steps of the start-up funnel, in the order the game loader sends them (no 04 or 05 exist).
#include <string>

#include "game/services/analytics/events/base_technical_analytic_event.h"

namespace game {

// Own parameters: device_oc, device_api, device_orientation, device_resolution, device_ram.
class AppStartTechnicalAnalyticEvent final : public BaseTechnicalAnalyticEvent {
 public:
  explicit AppStartTechnicalAnalyticEvent(bool isFirstLaunch);
  std::string StepName() const override;
};

// Own parameters: list_objs "-".
class InitStartTechnicalAnalyticEvent final : public BaseTechnicalAnalyticEvent {
 public:
  explicit InitStartTechnicalAnalyticEvent(bool isFirstLaunch);
  std::string StepName() const override;
};

// Own parameters: list_objs_result "none".
class InitFinishTechnicalAnalyticEvent final : public BaseTechnicalAnalyticEvent {
 public:
  explicit InitFinishTechnicalAnalyticEvent(bool isFirstLaunch);
  std::string StepName() const override;
};

// No own parameters.
class MainScreenTechnicalAnalyticEvent final : public BaseTechnicalAnalyticEvent {
 public:
  explicit MainScreenTechnicalAnalyticEvent(bool isFirstLaunch);
  std::string StepName() const override;
};

}  // namespace game
