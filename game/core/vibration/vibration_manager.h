#pragma once
// VibrationManager: the game's side of haptics. Vibrate gives one haptic (a heavy impact) when the
// player's vibration switch is on, and does nothing otherwise. Callers: the tap effect, the find
// effects of both level kinds and the shake effect.
//
//   vibrationManager->Vibrate();
//
// The switch is read from the preferences record of the game document on every call, through the
// storage facade, for the reason AudioManager gives (a reload replaces the record slots). A document
// without a preferences record reads as off. Single, made on first use; main thread only.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/vibration/i_vibration_service.h"
#include "platform/di/deps.h"

namespace game {

class VibrationManager final {
 public:
  using Inject = platform::di::Deps<GamePlayDataService, IVibrationService>;
  // ArgumentNullException naming the type of a missing one.
  VibrationManager(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                   std::shared_ptr<IVibrationService> vibrationService);

  bool IsCanVibration() const;
  void Vibrate();

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IVibrationService> _vibrationService;
};

}  // namespace game
