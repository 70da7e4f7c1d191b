#pragma once
// AudioManager: the game's side of sound. It asks the player's saved preferences (the sound, music
// and vibration switches of the settings dialog) and hands what may play to the IAudioService.
//
//   audioManager->PlaySound(tap);          // nothing at all while the sound switch is off
//   audioManager->MuteMusic(!isMusicOn);   // the settings dialog's music switch
//   if (audioManager->IsCanVibration()) ...
//
// Initialize (the container's initialise step) plays the main music: muted when the music switch is
// off, unmuted when on, then AudioSettings::Music on the service. So the music always plays, and the
// music switch only ever toggles the mute.
//
// The switches are read from the preferences record of the game document on every call, through the
// storage facade: a reload of the document replaces its record slots, so a slot kept from
// construction could point into a document that is gone. A document without a preferences record
// reads every switch as off. The music clip is a content key read through the clip library; a bad
// key is logged there ("[AudioClip] ...") and the music source stays silent.
//
// Lifetime: single and eager in the container. Main thread only.
#include <memory>

#include "game/core/audio/audio_settings.h"
#include "game/core/audio/i_audio_service.h"
#include "game/core/storage/game_play_data_service.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class AudioManager final : public platform::di::IInitializable {
 public:
  using Inject =
      platform::di::Deps<AudioSettings, IAudioService, GamePlayDataService, platform::audio::AudioClipLibrary>;
  // ArgumentNullException naming the missing type.
  AudioManager(std::shared_ptr<AudioSettings> settings, std::shared_ptr<IAudioService> audioService,
               std::shared_ptr<GamePlayDataService> gamePlayDataService,
               std::shared_ptr<platform::audio::AudioClipLibrary> clipLibrary);

  void Initialize() override { PlayMainMusic(); }

  bool IsCanSound() const;
  bool IsCanMusic() const;
  bool IsCanVibration() const;

  void PlaySound(std::shared_ptr<platform::audio::AudioClip> clip);
  void MuteMusic(bool mute);
  void PlayMainMusic();

  const AudioSettings& Settings() const { return *_settings; }

 private:
  std::shared_ptr<storage::PreferencesData> Preferences() const;

  std::shared_ptr<AudioSettings> _settings;
  std::shared_ptr<IAudioService> _audioService;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<platform::audio::AudioClipLibrary> _clipLibrary;
};

}  // namespace game
