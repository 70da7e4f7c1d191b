#pragma once
// CrossVFXService: the cross at a missed tap and the cross with a draining bar while touch input is
// blocked, on the level picture.
//
//   crossVfx->PlayCrossVFX(point, scale, "-5");        // a counted miss, with its penalty text
//   crossVfx->PlayCrossBarVFX(point, scale, 2.0f);     // a touch block starts there, for 2 s
//   crossVfx->ShakeLastCross();                        // a tap while blocked: the block cross shakes
//
// Every cross comes from the cross pool at (x, y, -5) and scales up from 0 in 0.16 s. A miss cross
// fades out after 0.33 s over 0.66 s; a non-blank text floats up from it. A block cross shows its bar,
// which drains linearly over the cooldown, then both fade in 0.33 s. Each cross returns itself to its
// pool at its end. The last block cross is held weakly, so a shake after it went back, or before any
// block, does nothing. The methods are virtual so test doubles can take over. Main thread only.
#include <memory>
#include <string>

#include "game/level/vfx/i_floating_ui_service.h"
#include "game/level/vfx/shake_vfx_service.h"
#include "game/level/vfx/vfx_factories.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"

namespace game {

class CrossVFXService {
 public:
  static constexpr float kCrossZ = -5.0f;
  static constexpr float kScaleInSeconds = 0.16f;
  static constexpr float kFadeDelaySeconds = 0.33f;
  static constexpr float kFadeSeconds = 0.66f;
  static constexpr float kBarFadeOutSeconds = 0.33f;

  using Inject = platform::di::Deps<IFloatingUIService, ShakeVFXService, CrossVFXFactory>;
  // ArgumentNullException naming the missing type.
  CrossVFXService(std::shared_ptr<IFloatingUIService> floatingUIService, std::shared_ptr<ShakeVFXService> shakeVFXService,
                  std::shared_ptr<CrossVFXFactory> crossFactory);
  virtual ~CrossVFXService() = default;

  virtual void PlayCrossVFX(platform::Vector3 point, float scale, const std::string& text);
  virtual void PlayCrossBarVFX(platform::Vector3 point, float scale, float duration);
  virtual void ShakeLastCross();

  // The cross of the last touch block while it plays; null once it went back to its pool.
  CrossVFX* LastCrossVFX() const;

 protected:
  CrossVFXService() = default;

 private:
  CrossVFX& Spawn(platform::Vector3 point);

  std::shared_ptr<IFloatingUIService> _floatingUIService;
  std::shared_ptr<ShakeVFXService> _shakeVFXService;
  std::shared_ptr<CrossVFXFactory> _crossFactory;
  platform::Ref<CrossVFX> _lastCrossVFX;
};

}  // namespace game
