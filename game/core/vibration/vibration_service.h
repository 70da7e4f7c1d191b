#pragma once
// VibrationService: IVibrationService over the haptics library; each type plays with the library's
// default strength. It asks nothing of the player's preferences: VibrationManager does that first.
#include <memory>

#include "game/core/vibration/i_vibration_service.h"
#include "platform/di/deps.h"
#include "platform/haptics/haptics.h"

namespace game {

class VibrationService final : public IVibrationService {
 public:
  using Inject = platform::di::Deps<platform::haptics::Haptics>;
  // ArgumentNullException naming the missing type.
  explicit VibrationService(std::shared_ptr<platform::haptics::Haptics> haptics);

  void Vibrate() override;
  void Vibrate(platform::haptics::HapticType type) override;

 private:
  std::shared_ptr<platform::haptics::Haptics> _haptics;
};

}  // namespace game
