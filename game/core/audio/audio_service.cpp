/*
 * Turns play requests into pooled sources routed to a mixer group. TakeSource spawns and routes a
 * source; EnsureMusic keeps one for every music call, while PlaySound takes one per clip.
 */
#include "game/core/audio/audio_service.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

AudioService::AudioService(std::shared_ptr<AudioSourcePool> audioFactory,
                           std::shared_ptr<platform::audio::AudioMixer> audioMixer)
    : _audioFactory(ClassExtensions::ThrowIfNull(audioFactory)),
      _audioMixer(ClassExtensions::ThrowIfNull(audioMixer)) {}

AudioSource& AudioService::TakeSource(std::string_view group) {
  AudioSource& source = _audioFactory->Spawn();
  auto groups = _audioMixer->FindMatchingGroups(group);
  if (groups.empty()) {
    platform::Log::Error(
        platform::Format("[AudioService] The mixer '{0}' has no group matching '{1}'; the source plays unrouted.",
                         _audioMixer->Name(), group));
    source.SetOutputAudioMixerGroup(nullptr);
  } else {
    source.SetOutputAudioMixerGroup(groups.front());
  }
  return source;
}

AudioSource& AudioService::EnsureMusic() {
  if (!_music) _music = platform::Ref<AudioSource>(&TakeSource(MUSIC_MIXER_GROUP));
  return *_music;
}

void AudioService::PlayMusic(std::shared_ptr<platform::audio::AudioClip> clip) {
  // The source is fetched before the clip is checked, so a null clip can still take one from the
  // pool; a track already set on it is left alone.
  AudioSource& music = EnsureMusic();
  if (!clip) {
    platform::Log::Warning("[AudioService] PlayMusic without a clip: the music source stays silent.");
    return;
  }
  music.SetClip(std::move(clip));
  music.Play();
  music.SetLoop(true);
}

// A mute requested before any clip lands on the source that PlayMusic uses later.
void AudioService::MuteMusic(bool mute) { EnsureMusic().SetMute(mute); }

void AudioService::PlaySound(std::shared_ptr<platform::audio::AudioClip> clip) {
  // Checked before spawning, because a source goes back by itself only after playing a clip.
  if (!clip) {
    platform::Log::Warning("[AudioService] PlaySound without a clip: nothing plays.");
    return;
  }
  TakeSource(SOUND_MIXER_GROUP).PlayOnce(std::move(clip));
}

}  // namespace game
