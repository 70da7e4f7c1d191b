#pragma once
// RegularVSFXService: what a find in a regular level looks, sounds and feels like: a shine over the
// animal, one random clip of the level type's animal sounds, and a vibration.
//
//   vsfx->PlayCollectRegular(item, model);
//
// The shine stands at the item's world point plus its `center` (x mirrored for a mirrored level)
// with the item's scale factor. The clip avoids the one last played (AudioSFXService). Sound and
// vibration follow the player's switches. PlayCollectRegular is virtual so test doubles can take
// over; such a subclass may use the protected constructor, which plays nothing. Main thread only.
#include <memory>

#include "game/core/vibration/vibration_manager.h"
#include "game/level/vfx/audio_sfx_service.h"
#include "game/level/vfx/shine_vfx_service.h"
#include "platform/di/deps.h"

namespace game {

class LevelItem;
class LevelRegularModel;

class RegularVSFXService {
 public:
  using Inject = platform::di::Deps<ShineVFXService, AudioSFXService, VibrationManager>;
  // ArgumentNullException naming the missing type.
  RegularVSFXService(std::shared_ptr<ShineVFXService> shineVFXService, std::shared_ptr<AudioSFXService> audioSfxService,
                     std::shared_ptr<VibrationManager> vibrationManager);
  virtual ~RegularVSFXService() = default;

  virtual void PlayCollectRegular(LevelItem& item, const LevelRegularModel& model);

 protected:
  RegularVSFXService() = default;

 private:
  std::shared_ptr<ShineVFXService> _shineVFXService;
  std::shared_ptr<AudioSFXService> _audioSfxService;
  std::shared_ptr<VibrationManager> _vibrationManager;
};

}  // namespace game
