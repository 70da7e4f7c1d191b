#include "game/level/vfx/shake_vfx_service.h"

#include "game/core/class_extensions.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

ShakeVFXService::ShakeVFXService(std::shared_ptr<VibrationManager> vibrationManager)
    : _vibrationManager(ClassExtensions::ThrowIfNull(vibrationManager)) {}

void ShakeVFXService::ShakeTransform(platform::scene::Transform& node) {
  // A shake swings about the value it starts from: starting one mid-shake would make the node's
  // displaced place the new rest, so the running one is finished first.
  platform::tween::CompleteTweensOf(node, false);
  platform::tween::ShakePosition(node, kShakeSeconds, {kShakeStrength, kShakeStrength, 0.0f}, kShakeVibrato);
  if (_vibrationManager) _vibrationManager->Vibrate();
}

}  // namespace game
