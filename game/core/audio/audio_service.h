#pragma once
// AudioService: plays the game's music and sound effects on pooled audio sources routed through the
// engine's audio mixer. It asks nothing of the player's preferences: AudioManager does that first.
//
//   container.BindInterfacesTo<AudioService, IAudioService>().AsSingle().NonLazy();
//   audioService->MuteMusic(true);       // makes the music source when there is none yet
//   audioService->PlayMusic(theme);      // the same source: clip set, played, looping
//   audioService->PlaySound(tap);        // a source from the pool, back in it once tap has played
//
// The music source is taken from the pool on the first music request (again if it was destroyed),
// routed to the first mixer group matching MUSIC_MIXER_GROUP, and never returned. Each sound takes a
// source routed to the first group matching SOUND_MIXER_GROUP. A mixer without such a group is bad
// data: logged, and the source plays unrouted. A null clip is logged and plays nothing; PlaySound
// then takes no source.
//
// Lifetime: single in the container, which owns the pool and the mixer it was given; the sources
// themselves are scene objects of the pool. Main thread only.
#include <memory>
#include <string_view>

#include "game/core/audio/audio_source.h"
#include "game/core/audio/audio_source_pool.h"
#include "game/core/audio/i_audio_service.h"
#include "platform/audio/audio_mixer.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class AudioService final : public IAudioService {
 public:
  static constexpr std::string_view MUSIC_MIXER_GROUP = "Music";
  static constexpr std::string_view SOUND_MIXER_GROUP = "Sound";

  using Inject = platform::di::Deps<AudioSourcePool, platform::audio::AudioMixer>;
  // ArgumentNullException naming the type of a missing one.
  AudioService(std::shared_ptr<AudioSourcePool> audioFactory, std::shared_ptr<platform::audio::AudioMixer> audioMixer);

  void PlayMusic(std::shared_ptr<platform::audio::AudioClip> clip) override;
  void PlaySound(std::shared_ptr<platform::audio::AudioClip> clip) override;
  void MuteMusic(bool mute) override;

  // Null before the first music request.
  AudioSource* MusicSource() const { return _music.Get(); }
  const AudioSourcePool& AudioFactory() const { return *_audioFactory; }
  const platform::audio::AudioMixer& Mixer() const { return *_audioMixer; }

 private:
  AudioSource& EnsureMusic();
  AudioSource& TakeSource(std::string_view group);

  std::shared_ptr<AudioSourcePool> _audioFactory;
  std::shared_ptr<platform::audio::AudioMixer> _audioMixer;
  platform::Ref<AudioSource> _music;
};

}  // namespace game
