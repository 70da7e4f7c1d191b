#pragma once
// StuffVSFXService: what a tap on a hidden-stuff item looks and feels like. This first version
// plays the item's own colour animations with a vibration.
//
//   vsfx->PlayCollectStuff(item, foundColor);   // vibration, item.DoCollect (collected, fills tween)
//   vsfx->PlayDenyStuff(item, denyColor);       // world shake with vibration, item.DoDeny (untappable, greyed)
//   vsfx->PlayShakeStuff(item);                 // shake with vibration only (an item of a later goal)
//
// The methods are virtual so the full effect and test doubles can take over; such a subclass may use
// the protected constructor, which plays nothing but the item's own animation. Main thread only.
#include <memory>

#include "game/core/vibration/vibration_manager.h"
#include "game/level/vfx/shake_vfx_service.h"
#include "platform/base/color.h"
#include "platform/di/deps.h"

namespace game {

class LevelStuffItem;

class StuffVSFXService {
 public:
  using Inject = platform::di::Deps<ShakeVFXService, VibrationManager>;
  // ArgumentNullException naming the missing type.
  StuffVSFXService(std::shared_ptr<ShakeVFXService> shakeVFXService, std::shared_ptr<VibrationManager> vibrationManager);
  virtual ~StuffVSFXService() = default;

  virtual void PlayCollectStuff(LevelStuffItem& item, platform::Color color);
  virtual void PlayDenyStuff(LevelStuffItem& item, platform::Color color);
  virtual void PlayShakeStuff(LevelStuffItem& item);

 protected:
  StuffVSFXService() = default;

 private:
  std::shared_ptr<ShakeVFXService> _shakeVFXService;
  std::shared_ptr<VibrationManager> _vibrationManager;
};

}  // namespace game
