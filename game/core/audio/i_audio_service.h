#pragma once
// IAudioService: the device side of the game's sound, as the AudioManager drives it. The manager asks
// the player's preferences first; a service plays whatever it is asked to.
//
//   audioService->MuteMusic(!preferences->Music);
//   audioService->PlayMusic(clips->TryGet(settings->Music));   // loops until the process ends
//   audioService->PlaySound(tap);                              // one shot on a pooled source
//
// A null clip is bad data: logged and nothing plays. Main thread only.
#include <memory>

#include "platform/audio/audio_clip.h"

namespace game {

class IAudioService {
 public:
  virtual ~IAudioService() = default;

  virtual void PlayMusic(std::shared_ptr<platform::audio::AudioClip> clip) = 0;
  virtual void PlaySound(std::shared_ptr<platform::audio::AudioClip> clip) = 0;
  virtual void MuteMusic(bool mute) = 0;
};

}  // namespace game
