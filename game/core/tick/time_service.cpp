/*
 * Reads the hour, minute and second letters in the constructor and hands them to the shared texts
 * of TimeUtils, so a later language change does not reach them from here.
 */
#include "game/core/tick/time_service.h"

#include "game/core/class_extensions.h"
#include "game/core/time/time_utils.h"

namespace game {

TimeService::TimeService(std::shared_ptr<LocalizationSystem> localizationSystem)
    : _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)) {
  TimeUtils::SetUnitTexts(_localizationSystem->Translate("simple.hours.short"),
                          _localizationSystem->Translate("simple.minutes.short"),
                          _localizationSystem->Translate("simple.seconds.short"));
}

}  // namespace game
