#pragma once
// SdlMixerBackend: plays voices on the audio device through SDL_mixer, one mixing channel per voice.
//
//   std::string whyNot;
//   std::unique_ptr<SdlMixerBackend> device = SdlMixerBackend::Open({}, whyNot);
//   if (!device) Log::Info("[AudioSystem] no device: " + whyNot);
//
// Implemented:
//   [x] clips converted to the device format once per clip and shared by its voices
//   [x] per-voice gain, looping, stop, pause and resume of everything
//   [x] channels grow when every one is busy; a channel belongs to its voice until the voice ends,
//       so a finished channel is never taken over before the system has seen it end
//   [x] looping switched on while playing: the clip plays to its end once more and then loops (a gap
//       of up to a frame at that one end); switched off: it stops at the end of the current round
//   [ ] voice time on the device is kept from real frame time, not read back from the device
//
// Start-up acquires SDL through render::SdlContext and opens only the audio subsystem; shut-down
// closes what it opened and lets the context decide whether SDL itself goes. SDL's "dummy" and
// "disk" drivers count as no device unless `acceptDummyDriver` is set (tests of this back end use
// the dummy driver, which plays into nothing). Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace platform::render {
class SdlContext;
}

namespace platform::audio {

struct SdlMixerOptions {
  int frequency = 44100;
  int channels = 2;
  int chunkSize = 1024;  // device buffer in sample frames: latency against underruns
  bool acceptDummyDriver = false;
};

class SdlMixerBackend final : public AudioBackend {
  struct Key {};

 public:
  static constexpr int kInitialChannels = 16;

  // Null with `whyNot` filled when no device can be opened.
  static std::unique_ptr<SdlMixerBackend> Open(const SdlMixerOptions& options, std::string& whyNot);

  SdlMixerBackend(Key, std::shared_ptr<render::SdlContext> sdl, std::string driver, int frequency);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::string_view Name() const override { return _name; }
  bool IsSilent() const override { return false; }
  bool Start(Voice& voice) override;
  void Stop(Voice& voice) override;
  void Apply(Voice& voice) override;
  bool Advance(Voice& voice) override;
  void SetPaused(bool paused) override;

  const std::string& Driver() const { return _driver; }
  int Frequency() const { return _frequency; }
  int ChannelCount() const { return static_cast<int>(_busy.size()); }
  // The device volume of a voice's channel, 0 to 128; -1 when the voice holds no channel.
  int ChannelVolume(const Voice& voice) const;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct CachedChunk {
    std::weak_ptr<AudioClip> clip;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
  };

  Mix_Chunk* EnsureChunk(const std::shared_ptr<AudioClip>& clip);
  int TakeChannel();
  void ReleaseChannel(Voice& voice);
  bool PlayOn(Voice& voice, Mix_Chunk* chunk, bool loopForever);

  // Declared first so it is released last, after the device is closed.
  std::shared_ptr<render::SdlContext> _sdl;
  std::string _driver;
  std::string _name;
  int _frequency;
  bool _paused = false;
  std::vector<bool> _busy;  // by channel
  std::map<const AudioClip*, CachedChunk> _chunks;
};

}  // namespace platform::audio
