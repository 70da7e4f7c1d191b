/*
 * Builds a technical event from a step name, the first-launch flag and one text value that packs
 * the step's own parameters with device readings. The readings are taken in the constructor, so
 * they describe the moment the event was made, however long it waits in the queue. Parameters()
 * assembles a new map on each call from those stored values.
 */
#include "game/services/analytics/events/base_technical_analytic_event.h"

#include "game/core/utils/device_info.h"
#include "game/core/utils/dictionary_extensions.h"
#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/events/event_parameters.h"
#include "platform/app/time.h"

namespace game {

BaseTechnicalAnalyticEvent::BaseTechnicalAnalyticEvent(bool isFirstLaunch, AnalyticParameters ownParameters)
    : _isFirstLaunch(isFirstLaunch), _stepParameters(std::move(ownParameters)) {
  // The RAM, start-up time and battery entries follow the step's own. Add throws on a repeated
  // key, so own parameters must not use any of these three keys.
  ApplyBaseTechParameters(_stepParameters);
}

std::string BaseTechnicalAnalyticEvent::Name() const { return EventNames::TECHNICAL; }

void BaseTechnicalAnalyticEvent::ApplyBaseTechParameters(AnalyticParameters& parameters) {
  parameters.Add(EventParameters::DEVICE_AVAILABLE_RAM, DeviceInfo::GetAvailableReservedMegabytes());
  parameters.Add(EventParameters::BOOTSTRAP_TIME, static_cast<float>(platform::app::Time::RealtimeSinceStartup()));
  parameters.Add(EventParameters::DEVICE_BATTERY, DeviceInfo::GetBatteryLevel());
}

AnalyticParameters BaseTechnicalAnalyticEvent::Parameters() const {
  AnalyticParameters parameters;
  parameters.Add(EventParameters::STEP_NAME, StepName());
  parameters.Add(EventParameters::FIRST_START, _isFirstLaunch);
  parameters.Add(EventParameters::PARAMETERS, DictionaryExtensions::ParseViaSlash(_stepParameters));
  return parameters;
}

}  // namespace game
