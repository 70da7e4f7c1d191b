#pragma once
// IVibrationService: the device's haptics, as the VibrationManager drives it once the player's
// vibration switch allows it.
//
//   vibrationService->Vibrate();                                     // a heavy impact
//   vibrationService->Vibrate(platform::haptics::HapticType::Success);
//
// Main thread only.
#include "platform/haptics/haptics.h"

namespace game {

class IVibrationService {
 public:
  virtual ~IVibrationService() = default;

  virtual void Vibrate() = 0;
  virtual void Vibrate(platform::haptics::HapticType type) = 0;
};

}  // namespace game
