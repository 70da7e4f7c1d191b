/*
 * Points one reused shaker at the given node, runs the UI or world shake and then vibrates if
 * asked.
 */
#include "game/level/vfx/shake_vfx_service.h"

#include "game/core/class_extensions.h"

namespace game {

ShakeVFXService::ShakeVFXService(std::shared_ptr<VibrationManager> vibrationManager)
    : _vibrationManager(ClassExtensions::ThrowIfNull(vibrationManager)) {}

void ShakeVFXService::ShakeTransform(platform::scene::Transform& node, bool isWorld, bool useVibration) {
  // The shaker needs a target to be constructed, so it is made with the first node.
  if (!_lastShaker) _lastShaker.emplace(node);
  _lastShaker->SetTarget(node);
  if (isWorld) {
    _lastShaker->ShakeWorld();
  } else {
    _lastShaker->Shake();
  }
  if (useVibration && _vibrationManager) _vibrationManager->Vibrate();
}

}  // namespace game
