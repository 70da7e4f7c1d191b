#pragma once
// AudioSource: the component that plays clips from a scene object, routed to a mixer group.
//
//   auto& music = GameObject::Create("Music").AddComponent<AudioSource>();
//   music.SetOutputGroup(mixer->FindMatchingGroups("Music").front());
//   music.SetClip(clips.Get("sounds/music/music_main"));
//   music.Play();
//   music.SetLoop(true);                 // takes effect on the sound already playing
//   sfx.PlayOneShot(tap);                // laid over whatever sfx plays; ends after tap->Length()
//   if (!sfx.IsPlaying()) ReturnToPool(sfx);
//
// Play() restarts the source's own clip (Clip()); PlayOneShot(clip) adds a sound that does not
// loop and does not replace the clip or the other one-shots. IsPlaying() is true while the clip or
// any one-shot still plays; Stop() ends them all. Loop, mute, volume and the output group apply to
// what is already playing. A muted source keeps playing, silently, and its sounds end on time.
//
// Rules: it plays through AudioSystem::Current(); playing without an AudioSystem throws
// InvalidOperationException. Playing no clip is bad data: logged as "[AudioSource] ..." and
// nothing plays. A source that is not active and enabled does not play (logged as a warning), and
// a source that stops being active and enabled, or is destroyed, stops its sounds.
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace platform::audio {

class AudioSystem;

class AudioSource : public platform::scene::Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // A different clip stops the clip playing now (one-shots go on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  bool Mute() const { return _mute; }
  void SetMute(bool mute);
  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to [0, 1]; NaN reads as 0
  const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return _outputGroup; }
  void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip played by Play(); 0 when it is not playing.
  double Time() const;
  // The gain this source gives its sounds before one-shot scales: volume, mute and the groups.
  float EffectiveVolume() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CanPlay(const char* what);
  void Refresh();
  void PruneEnded();

  std::shared_ptr<AudioClip> _clip;
  std::shared_ptr<AudioMixerGroup> _outputGroup;
  float _volume = 1.0f;
  bool _loop = false;
  bool _mute = false;
  VoiceId _voice = 0;
  std::vector<VoiceId> _oneShots;
};

}  // namespace platform::audio
