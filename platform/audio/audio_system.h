#pragma once
// AudioSystem: one per engine, like scene::World. It owns the back end that makes sound and every
// voice playing, moves the voices on each frame, and records what was played.
//
//   app::Engine engine(clock, {.headless = false});
//   audio::AudioSystem audio(engine);                  // the device in a window, else silent
//   auto& source = GameObject::Create("Sfx").AddComponent<audio::AudioSource>();
//   source.PlayOneShot(tap);
//   audio.PlayLog().back().clip;                       // "sounds/ui/tap"
//
// Back end (AudioOutput): Auto opens the device when the engine has a window and falls back to the
// silent back end when it is headless or no device exists (SDL's dummy driver included, as tests
// set it); Silent never touches SDL; Device insists on the device and still falls back, with a
// warning, when there is none. The silent back end keeps each voice's time on the engine's scaled
// time (silent_audio_backend.h), so sounds end when they would have ended.
//
// Frame: in FramePhase::Update, before components update, every voice moves on by the frame and
// the ones that ended are dropped, so a sound started in a component's Update has time 0 in that
// frame and its source reads IsPlaying() until the frame its length is used up. Gains are worked out
// again each frame, so mixer group changes reach playing voices then; source changes do at once.
// While the window has no focus, or SetPaused(true) holds, voices keep their place.
//
// Lifetime: the engine must outlive the system. Sources find the system through Current() and
// hold only voice ids, which are unique for the process, so a source outliving its system (or
// meeting a new one) reads not playing. Only one AudioSystem at a time. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace platform::app {
class Engine;
}

namespace platform::audio {

class AudioSource;

enum class AudioOutput { Auto, Silent, Device };

struct AudioSystemOptions {
  AudioOutput output = AudioOutput::Auto;
  // Lets the device back end run on SDL's dummy driver, which tests of that back end use.
  bool acceptDummyDriver = false;
  int frequency = 44100;
};

// One start of a clip, as the play log keeps it.
struct PlayRecord {
  int64_t frame = 0;   // app::Time::FrameCount() when it started
  std::string clip;    // the clip's name: its content key when loaded
  std::string source;  // the name of the source's object
  std::string group;   // the output group's path ("Master/Sound"), empty without one
  PlayKind kind = PlayKind::Play;
  bool loop = false;
  bool mute = false;
  float volume = 1.0f;  // the source's volume times the one-shot scale
};

// A playing voice as tests and debug views see it.
struct VoiceInfo {
  VoiceId id = 0;
  std::string clip;
  std::string source;
  PlayKind kind = PlayKind::Play;
  bool loop = false;
  float gain = 1.0f;
  double time = 0.0;
};

class AudioSystem : public Trackable {
 public:
  explicit AudioSystem(app::Engine& engine, AudioSystemOptions options = {});
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Throws InvalidOperationException when no AudioSystem exists.
  static AudioSystem& Current();
  static AudioSystem* TryCurrent();

  bool IsSilent() const { return _backend->IsSilent(); }
  std::string_view BackendName() const { return _backend->Name(); }
  AudioBackend& Backend() const { return *_backend; }

  // Every clip started since the system was made (or the log was cleared), oldest first.
  const std::vector<PlayRecord>& PlayLog() const { return _playLog; }
  void ClearPlayLog() { _playLog.clear(); }

  std::vector<VoiceInfo> Voices() const;
  size_t VoiceCount() const { return _voices.size(); }
  // Null once the voice has ended.
  const Voice* FindVoice(VoiceId id) const;
  void StopAll();

  // A pause of the game's own (an ad, a dialog) on top of the focus rule.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

 private:
  friend class AudioSource;

  struct Entry {
    Voice voice;
    Ref<AudioSource> source;
    float volumeScale = 1.0f;
  };

  VoiceId StartVoice(AudioSource& source, std::shared_ptr<AudioClip> clip, PlayKind kind, float volumeScale);
  void StopVoice(VoiceId id);
  bool IsVoicePlaying(VoiceId id) const { return Find(id) != nullptr; }
  // The source's volume, mute, loop or output changed.
  void RefreshVoicesOf(const AudioSource& source);

  Entry* Find(VoiceId id);
  const Entry* Find(VoiceId id) const;
  float GainOf(const Entry& entry) const;
  void Update();
  void ApplyPause();

  app::Engine& _engine;
  std::unique_ptr<AudioBackend> _backend;
  std::vector<Entry> _voices;  // start order
  std::vector<PlayRecord> _playLog;
  int _phaseHandler = -1;
  ScopedConnection _focusConnection;
  bool _paused = false;
  bool _focused = true;
};

}  // namespace platform::audio
