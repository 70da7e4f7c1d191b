#pragma once
// AudioBackend: what actually makes sound for the AudioSystem. Two exist: the silent one
// (silent_audio_backend.h) for headless runs and machines without an audio device, and the device
// one over SDL_mixer (sdl_mixer_backend.h). Only the AudioSystem talks to a back end.
//
// A Voice is one clip being played by one source: the main sound of the source (Play) or one of its
// one-shots. The system owns the voices and tells the back end when each starts, changes and stops;
// once per frame it asks the back end to move each voice on, and drops the ones that ended.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace platform::audio {

using VoiceId = uint64_t;  // unique for the life of the process; 0 is no voice

enum class PlayKind {
  Play,     // the source's own clip, replacing what the source played before; may loop
  OneShot,  // an extra clip laid over whatever the source plays; never loops
};

struct Voice {
  VoiceId id = 0;
  std::shared_ptr<AudioClip> clip;
  PlayKind kind = PlayKind::Play;
  bool loop = false;
  float gain = 1.0f;  // what reaches the output: source volume and mute, one-shot scale, mixer groups
  double time = 0.0;  // seconds into the clip; wraps around while looping
  // Device back end's own state for the voice.
  int channel = -1;
  bool deviceLoops = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view Name() const = 0;
  virtual bool IsSilent() const = 0;

  // False when the voice cannot start (the back end has logged why); the system then drops it.
  virtual bool Start(Voice& voice) = 0;
  virtual void Stop(Voice& voice) = 0;
  // The voice's gain or loop flag changed.
  virtual void Apply(Voice& voice) = 0;
  // Once per frame while not paused: move the voice's time on. False once the voice has ended.
  virtual bool Advance(Voice& voice) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform::audio
