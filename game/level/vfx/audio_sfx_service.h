#pragma once
// AudioSFXService: one random clip of a list, never the same one twice in a row while the list has
// a choice; what a find in a regular level sounds like.
//
//   audioSfx->SetLastSound(audioSfx->PlaySFX(typeSettings.Clips, audioSfx->LastSound()));   // -1 at first
//
// An empty list, or the sound switched off, plays nothing and returns `last` as it was. A list of
// one clip plays that clip every time. Clips are content keys; one that does not load is logged by
// the clip library and counts as played. Draws come from the injected random source (the shared
// one by default). Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/core/audio/audio_manager.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/di/deps.h"
#include "platform/tween/random_source.h"

namespace game {

class AudioSFXService {
 public:
  using Inject = platform::di::Deps<AudioManager, platform::audio::AudioClipLibrary>;
  // ArgumentNullException naming the missing type.
  AudioSFXService(std::shared_ptr<AudioManager> audioManager,
                  std::shared_ptr<platform::audio::AudioClipLibrary> clipLibrary);
  virtual ~AudioSFXService() = default;

  virtual int PlaySFX(const std::vector<std::string>& clips, int last);

  // The index last played, one value for every list (so a new level avoids the previous level's last).
  int LastSound() const { return _lastSound; }
  void SetLastSound(int index) { _lastSound = index; }

  void SetRandom(platform::tween::RandomSource* random) { _random = random; }

 protected:
  AudioSFXService() = default;

 private:
  std::shared_ptr<AudioManager> _audioManager;
  std::shared_ptr<platform::audio::AudioClipLibrary> _clipLibrary;
  platform::tween::RandomSource* _random = nullptr;
  int _lastSound = -1;
};

}  // namespace game
