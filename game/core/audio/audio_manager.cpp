/*
 * Filters sound requests through the saved switches before they reach the audio service. The IsCan
 * queries share Preferences, and PlaySound drops its clip when the sound switch is off.
 * PlayMainMusic turns the music switch into a mute and then starts the clip.
 */
#include "game/core/audio/audio_manager.h"

#include "game/core/class_extensions.h"

namespace game {

AudioManager::AudioManager(std::shared_ptr<AudioSettings> settings, std::shared_ptr<IAudioService> audioService,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                           std::shared_ptr<platform::audio::AudioClipLibrary> clipLibrary)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _audioService(ClassExtensions::ThrowIfNull(audioService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _clipLibrary(ClassExtensions::ThrowIfNull(clipLibrary)) {}

std::shared_ptr<storage::PreferencesData> AudioManager::Preferences() const {
  return _gamePlayDataService->GamePlayData()->StorageData().Preferences().GetData();
}

bool AudioManager::IsCanSound() const {
  // The local pointer is fetched once, so the null test and the read see the same record.
  auto preferences = Preferences();
  return preferences && preferences->Sound;
}

bool AudioManager::IsCanMusic() const {
  auto preferences = Preferences();
  return preferences && preferences->Music;
}

bool AudioManager::IsCanVibration() const {
  auto preferences = Preferences();
  return preferences && preferences->Vibration;
}

void AudioManager::PlaySound(std::shared_ptr<platform::audio::AudioClip> clip) {
  if (!IsCanSound()) return;
  _audioService->PlaySound(std::move(clip));
}

void AudioManager::MuteMusic(bool mute) { _audioService->MuteMusic(mute); }

void AudioManager::PlayMainMusic() {
  // Muting comes first so that no music slips out at the start: Music false gives MuteMusic(true),
  // and the clip then starts unheard.
  MuteMusic(!IsCanMusic());
  _audioService->PlayMusic(_clipLibrary->TryGet(_settings->Music));
}

}  // namespace game
