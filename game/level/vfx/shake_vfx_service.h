#pragma once
// ShakeVFXService: a short shake of a scene node in world space, with a vibration; what a denied
// hidden-stuff item does. This first version is one position shake tween on the node's transform.
//
//   shakeVfx->ShakeTransform(item.transform());      // 0.3 s, fading out, the node ends where it was
//
// A shake started while one still runs on the same node completes the running one first, so repeated
// taps never walk the node away from its place. The tween targets the transform and dies with it.
// ShakeTransform is virtual so the full effect and test doubles can take over. Main thread only.
#include <memory>

#include "game/core/vibration/vibration_manager.h"
#include "platform/di/deps.h"

namespace platform::scene {
class Transform;
}

namespace game {

class ShakeVFXService {
 public:
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeStrength = 0.15f;  // world units, x and y
  static constexpr int kShakeVibrato = 12;

  using Inject = platform::di::Deps<VibrationManager>;
  // ArgumentNullException naming the missing type.
  explicit ShakeVFXService(std::shared_ptr<VibrationManager> vibrationManager);
  virtual ~ShakeVFXService() = default;

  virtual void ShakeTransform(platform::scene::Transform& node);

 protected:
  // For subclasses that play something else: no vibration.
  ShakeVFXService() = default;

 private:
  std::shared_ptr<VibrationManager> _vibrationManager;
};

}  // namespace game
