#pragma once
// ShakeVFXService: one shake of a node with an optional vibration: the shake of the last block cross
// (a UI shake) and of a denied hidden-stuff item (a world shake).
//
//   shakeVfx->ShakeTransform(item.transform(), /*isWorld=*/true, /*useVibration=*/true);
//
// One ShakeTransform is shared by every shake, made on first use and retargeted each time; a shake
// already running on another node keeps running on its own. ShakeTransform is virtual so test
// doubles can take over (the protected constructor vibrates nothing). Main thread only.
#include <memory>
#include <optional>

#include "game/core/vibration/vibration_manager.h"
#include "game/level/vfx/shaker.h"
#include "platform/di/deps.h"

namespace game {

class ShakeVFXService {
 public:
  using Inject = platform::di::Deps<VibrationManager>;
  // ArgumentNullException naming the missing type.
  explicit ShakeVFXService(std::shared_ptr<VibrationManager> vibrationManager);
  virtual ~ShakeVFXService() = default;

  virtual void ShakeTransform(platform::scene::Transform& node, bool isWorld, bool useVibration);

 protected:
  ShakeVFXService() = default;

 private:
  std::shared_ptr<VibrationManager> _vibrationManager;
  std::optional<game::ShakeTransform> _lastShaker;
};

}  // namespace game
