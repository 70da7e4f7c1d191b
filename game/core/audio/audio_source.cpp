/*
 * Wraps an engine audio source so that it can be pooled and can return itself after an effect.
 * PlayOnce starts a clock that Update advances each frame; when the clip's length has passed, the
 * source asks its pool to take it back, and OnDespawned wipes its state. Music goes through
 * SetClip, Play and SetLoop instead, which never start that clock.
 */
#include "game/core/audio/audio_source.h"

#include "game/core/audio/audio_source_pool.h"
#include "platform/app/time.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/game_object.h"

namespace game {

platform::audio::AudioSource& AudioSource::Source() const {
  // The lookup runs once and is kept in a mutable Ref, so const getters can use it; if the engine
  // source is destroyed, the Ref empties and the next call searches again.
  if (!_source) {
    auto* found = gameObject().GetComponent<platform::audio::AudioSource>();
    if (!found) {
      throw platform::InvalidOperationException(
          platform::Format("[AudioSource] '{0}' has no engine audio source next to the game's AudioSource; add "
                           "platform::audio::AudioSource to the object first (AudioSourcePool does).",
                           gameObject().Name()));
    }
    _source = platform::Ref<platform::audio::AudioSource>(found);
  }
  return *_source;
}

void AudioSource::SetLoop(bool loop) {
  _isLoop = loop;
  Source().SetLoop(loop);
}

bool AudioSource::Mute() const { return Source().Mute(); }

void AudioSource::SetMute(bool mute) { Source().SetMute(mute); }

void AudioSource::SetClip(std::shared_ptr<platform::audio::AudioClip> clip) { Source().SetClip(std::move(clip)); }

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<platform::audio::AudioMixerGroup> group) {
  Source().SetOutputGroup(std::move(group));
}

void AudioSource::Play() { Source().Play(); }

void AudioSource::PlayOnce(std::shared_ptr<platform::audio::AudioClip> clip) {
  // Looping has to be off here, because Update skips looping sources and this one would never
  // return.
  SetLoop(false);
  _td = 0.0f;
  // The length must be read before the clip is moved away below. A null clip gives 0, so the next
  // Update despawns the source.
  _playTime = clip ? clip->Length() : 0.0f;
  Source().PlayOneShot(std::move(clip));
  _isPlaying = true;
}

void AudioSource::Update() {
  if (_isLoop || !_isPlaying) return;
  _td += platform::app::Time::DeltaTime();
  // With a 0.5 second clip and frames of 0.2 seconds, the clock reads 0.2, 0.4, then 0.6, and the
  // source leaves on the third frame.
  if (_playTime <= _td) {
    _td = 0.0f;
    _isPlaying = false;
    DespawnIt();
  }
}

void AudioSource::DespawnIt() {
  // The locked pointer keeps the pool alive through the call, even though OnDespawned clears _pool
  // on the way.
  if (std::shared_ptr<AudioSourcePool> pool = _pool.lock()) pool->Despawn(*this);
}

void AudioSource::OnSpawned(std::weak_ptr<AudioSourcePool> pool) { _pool = std::move(pool); }

void AudioSource::OnDespawned() {
  // With the pool link gone, a second DespawnIt on an idle source does nothing.
  _pool.reset();
  _td = 0.0f;
  _playTime = 0.0f;
  _isPlaying = false;
  _isLoop = false;
  platform::audio::AudioSource& source = Source();
  source.Stop();
  source.SetClip(nullptr);
  source.SetLoop(false);
  source.SetMute(false);
  source.SetOutputGroup(nullptr);
}

}  // namespace game
