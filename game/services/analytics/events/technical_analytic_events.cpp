/*
 * Supplies what differs between the start-up steps: each constructor builds a small map of its own
 * and passes it to the base class, which adds the shared readings and caches the result. StepName
 * is a separate virtual call, made on the finished object, so a step's label is not part of the
 * cached map.
 */
#include "game/services/analytics/events/technical_analytic_events.h"

#include "game/core/utils/device_info.h"
#include "game/core/utils/enum_names.h"
#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/events/event_parameters.h"

namespace game {

namespace {
// Reads the device when the event is constructed, so later changes such as a rotation do not reach
// this event. It is a free function because it runs before the base class exists.
AnalyticParameters AppStartParameters() {
  AnalyticParameters parameters;
  parameters.Add(EventParameters::DEVICE_OC, DeviceInfo::GetOC());
  parameters.Add(EventParameters::DEVICE_API, DeviceInfo::GetApiLevel());
  parameters.Add(EventParameters::DEVICE_ORIENTATION, EnumText(DeviceInfo::GetOrientation()));
  parameters.Add(EventParameters::DEVICE_RESOLUTION, DeviceInfo::GetResolution());
  parameters.Add(EventParameters::DEVICE_RAM, DeviceInfo::GetRAM());
  return parameters;
}

AnalyticParameters OneText(const char* key, const char* value) {
  AnalyticParameters parameters;
  // The explicit std::string makes the stored value text without relying on a conversion from a
  // bare pointer.
  parameters.Add(key, std::string(value));
  return parameters;
}
}  // namespace

AppStartTechnicalAnalyticEvent::AppStartTechnicalAnalyticEvent(bool isFirstLaunch)
    : BaseTechnicalAnalyticEvent(isFirstLaunch, AppStartParameters()) {}
std::string AppStartTechnicalAnalyticEvent::StepName() const { return EventNames::APP_START; }

InitStartTechnicalAnalyticEvent::InitStartTechnicalAnalyticEvent(bool isFirstLaunch)
    : BaseTechnicalAnalyticEvent(isFirstLaunch, OneText(EventParameters::LIST_OBJS, "-")) {}
std::string InitStartTechnicalAnalyticEvent::StepName() const { return EventNames::INIT_START; }

InitFinishTechnicalAnalyticEvent::InitFinishTechnicalAnalyticEvent(bool isFirstLaunch)
    : BaseTechnicalAnalyticEvent(isFirstLaunch, OneText(EventParameters::LIST_OBJS_RESULT, "none")) {}
std::string InitFinishTechnicalAnalyticEvent::StepName() const { return EventNames::INIT_FINISH; }

// The empty map leaves the base class's shared readings as this step's whole content.
MainScreenTechnicalAnalyticEvent::MainScreenTechnicalAnalyticEvent(bool isFirstLaunch)
    : BaseTechnicalAnalyticEvent(isFirstLaunch, AnalyticParameters{}) {}
std::string MainScreenTechnicalAnalyticEvent::StepName() const { return EventNames::MAIN_SCREEN_SHOWN; }

}  // namespace game
