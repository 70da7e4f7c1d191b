/*
 * Gates each haptic on the player's vibration switch: Vibrate() asks IsCanVibration() first and
 * calls the service only on a yes.
 */
#include "game/core/vibration/vibration_manager.h"

#include "game/core/class_extensions.h"

namespace game {

VibrationManager::VibrationManager(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                   std::shared_ptr<IVibrationService> vibrationService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _vibrationService(ClassExtensions::ThrowIfNull(vibrationService)) {}

bool VibrationManager::IsCanVibration() const {
  auto preferences = _gamePlayDataService->GamePlayData()->StorageData().Preferences().GetData();
  // && tests the record before its field, so a null record is never dereferenced.
  return preferences && preferences->Vibration;
}

void VibrationManager::Vibrate() {
  if (IsCanVibration()) _vibrationService->Vibrate();
}

}  // namespace game
