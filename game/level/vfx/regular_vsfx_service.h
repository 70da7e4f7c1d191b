#pragma once
// RegularVSFXService: what a find in a regular level looks and sounds like. This first version plays
// only the sound: one found sound of the level's animal kind, through the AudioManager (so the
// sound switch is honoured). The shine and the vibration come later.
//
//   vsfx->PlayCollectRegular(item, model);   // the item's id picks one of the kind's clips
//
// A kind without clips, or a clip that does not load, plays nothing (the clip library logs a bad
// key). PlayCollectRegular is virtual so the full effect and test doubles can take over; such a
// subclass may use the protected constructor, which plays nothing. Main thread only.
#include <memory>

#include "game/core/audio/audio_manager.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/di/deps.h"

namespace game {

class LevelItem;
class LevelRegularModel;

class RegularVSFXService {
 public:
  using Inject = platform::di::Deps<AudioManager, platform::audio::AudioClipLibrary>;

  // ArgumentNullException naming the missing type.
  RegularVSFXService(std::shared_ptr<AudioManager> audioManager,
                     std::shared_ptr<platform::audio::AudioClipLibrary> clipLibrary);
  virtual ~RegularVSFXService() = default;

  virtual void PlayCollectRegular(LevelItem& item, const LevelRegularModel& model);

 protected:
  RegularVSFXService() = default;

 private:
  std::shared_ptr<AudioManager> _audioManager;
  std::shared_ptr<platform::audio::AudioClipLibrary> _clipLibrary;
};

}  // namespace game
