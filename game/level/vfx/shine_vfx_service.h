#pragma once
// ShineVFXService: the shine that pops over a found animal.
//
//   shineVfx->PlayShineVFX(point, item.scaleFactor);
//
// A shine from its pool at the point, scale 0; it bounces up to the scale factor in 0.4 s, holds
// 0.66 s and bounces away in 0.35 s, then goes back to its pool. Main thread only.
#include <memory>

#include "game/level/vfx/vfx_factories.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"
#include "platform/tween/sequence.h"

namespace game {

class ShineVFXService {
 public:
  static constexpr float kScaleInSeconds = 0.4f;
  static constexpr float kHoldSeconds = 0.66f;
  static constexpr float kScaleOutSeconds = 0.35f;

  using Inject = platform::di::Deps<ShineVFXFactory>;
  // ArgumentNullException naming the missing type.
  explicit ShineVFXService(std::shared_ptr<ShineVFXFactory> shineFactory);
  virtual ~ShineVFXService() = default;

  virtual void PlayShineVFX(platform::Vector3 position, float scaleFactor);

 protected:
  ShineVFXService() = default;

 private:
  std::shared_ptr<ShineVFXFactory> _shineFactory;
};

}  // namespace game
