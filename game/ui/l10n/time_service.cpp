/*
 * Translates the hour, minute and second letters in its constructor and hands them to TimeUtils
 * through a static call, so the string tables must be ready before this object is made.
 */
#include "game/ui/l10n/time_service.h"

#include "game/core/class_extensions.h"
#include "game/core/time/time_utils.h"
#include "game/ui/l10n/localization_ids.h"

namespace game {

TimeService::TimeService(std::shared_ptr<LocalizationSystem> localizationSystem)
    : _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)) {
  TimeUtils::SetUnitTexts(_localizationSystem->Translate(LocalizationIds::SIMPLE_HOURS_SHORT),
                          _localizationSystem->Translate(LocalizationIds::SIMPLE_MINUTES_SHORT),
                          _localizationSystem->Translate(LocalizationIds::SIMPLE_SECONDS_SHORT));
}

}  // namespace game
