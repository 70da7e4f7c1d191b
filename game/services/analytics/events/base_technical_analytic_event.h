#pragma once
// BaseTechnicalAnalyticEvent: one step of the start-up funnel, sent as the forced event "technical".
//
//   auto e = std::make_shared<AppStartTechnicalAnalyticEvent>(isFirstLaunch);
//   e->Parameters();   // {step_name: "01_app_start", first_start: true, parameters: "device_oc:Linux/..."}
//
// The step's own parameters are built at construction, followed by device_available_ram, bootstrap_time and
// device_battery, and cached; "parameters" is that cached map as ParseViaSlash text. Every Parameters() call
// builds a new, equal map. Senders pass applyBaseParameters false.
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

class BaseTechnicalAnalyticEvent : public IProductAnalyticsEvent {
 public:
  std::string Name() const override;
  bool IsForcedSend() const override { return true; }
  AnalyticParameters Parameters() const override;

  virtual std::string StepName() const = 0;
  bool IsFirstLaunch() const { return _isFirstLaunch; }
  const AnalyticParameters& StepParameters() const { return _stepParameters; }

 protected:
  BaseTechnicalAnalyticEvent(bool isFirstLaunch, AnalyticParameters ownParameters);

 private:
  static void ApplyBaseTechParameters(AnalyticParameters& parameters);

  bool _isFirstLaunch;
  AnalyticParameters _stepParameters;
};

}  // namespace game
