#pragma once
// AudioSource: the game's pooled sound source, a component next to the engine's audio source
// (platform::audio::AudioSource) on an object of the AudioSourcePool. It plays either the looping
// music or one sound effect, and a source that played an effect goes back to its pool by itself once
// the clip's length has passed in game time.
//
//   AudioSource& sfx = pool->Spawn();           // active, Pool() set
//   sfx.SetOutputAudioMixerGroup(soundGroup);
//   sfx.PlayOnce(tap);                          // IsPlaying() until tap->Length() of scaled time
//   ...                                         // then it despawns itself from its Update
//
//   AudioSource& music = pool->Spawn();         // never returned: a looping source stays out
//   music.SetClip(theme);
//   music.Play();
//   music.SetLoop(true);
//
// Time: the effect's clock is the frame's scaled time, so a sound started while the time scale is 0
// never ends and its source never returns while the scale stays 0 (the silent back end holds the
// voice there too). A looping source, or one that plays nothing, keeps no clock.
//
// Pool protocol: the pool calls OnSpawned(pool) after activating the object and OnDespawned() before
// deactivating it; DespawnIt() returns the source to the pool it came from and does nothing for a
// source that has no pool (idle, or its pool is gone). OnDespawned stops what plays and resets loop,
// mute, clip and output group, so a recycled source starts clean.
//
// Its engine source is looked up on first use; a source on an object without one is a wiring mistake
// and throws InvalidOperationException. Main thread only.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

namespace game {

class AudioSourcePool;

class AudioSource final : public platform::scene::Component {
 public:
  bool IsPlaying() const { return _isPlaying; }
  bool IsLoop() const { return _isLoop; }
  void SetLoop(bool loop);
  bool Mute() const;
  void SetMute(bool mute);
  void SetClip(std::shared_ptr<platform::audio::AudioClip> clip);
  void SetOutputAudioMixerGroup(std::shared_ptr<platform::audio::AudioMixerGroup> group);
  // Plays the clip set with SetClip from its start.
  void Play();
  // One shot of `clip`, timed by the source itself; looping goes off.
  void PlayOnce(std::shared_ptr<platform::audio::AudioClip> clip);

  // The engine's source on the same object.
  platform::audio::AudioSource& Source() const;

  // Null while idle in its pool, or when the pool is gone.
  std::shared_ptr<AudioSourcePool> Pool() const { return _pool.lock(); }
  void DespawnIt();
  void OnSpawned(std::weak_ptr<AudioSourcePool> pool);
  void OnDespawned();

 protected:
  void Update() override;

 private:
  mutable platform::Ref<platform::audio::AudioSource> _source;  // found on first use
  std::weak_ptr<AudioSourcePool> _pool;
  float _td = 0.0f;
  float _playTime = 0.0f;
  bool _isPlaying = false;
  bool _isLoop = false;
};

}  // namespace game
