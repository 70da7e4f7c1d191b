#pragma once
// AudioClip: one sound in memory, as 16-bit samples, with the length the game reads.
//
//   auto store = std::make_shared<content::ContentStore>(HIDEAWAY_CONTENT_DIR);
//   std::shared_ptr<AudioClip> tap = AudioClip::Load(*store, "sounds/ui/tap");   // content/sounds/ui/tap.wav
//   float seconds = tap->Length();
//   source.PlayOneShot(tap);
//
// A clip never changes once made, so one clip is shared by every source that plays it (and by the
// back end's device copy) through shared_ptr. Clips are WAV files under content/ (wav_file.h lists
// what is read); Create makes one from samples, which tests and generated sounds use.
//
// Errors: Load throws KeyNotFoundException when no WAV file exists for the key, ArgumentException
// for a rejected key (content_store.h), and FormatException naming the file and the reason for a
// file that is not a readable WAV. TryLoad logs the same as "[AudioClip] ..." and returns null, for
// keys that come from data.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/wav_file.h"
#include "platform/content/load_handle.h"

namespace platform::content {
class ContentStore;
}

namespace platform::audio {

class AudioClip {
  struct Key {};

 public:
  AudioClip(Key, std::string name, PcmData pcm);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Throws ArgumentException for no channels, a rate that is not positive, or samples that do not
  // fill whole frames.
  static std::shared_ptr<AudioClip> Create(std::string name, PcmData pcm);
  static std::shared_ptr<AudioClip> Load(const content::ContentStore& store, std::string_view key);
  static std::shared_ptr<AudioClip> TryLoad(const content::ContentStore& store, std::string_view key);
  // Read over frames by the store; a missing key or a bad file fails the handle with the reason.
  static std::shared_ptr<content::LoadHandle<std::shared_ptr<AudioClip>>> LoadAsync(content::ContentStore& store,
                                                                                    std::string_view key);

  const std::string& Name() const { return _name; }  // the content key for loaded clips
  float Length() const { return static_cast<float>(_pcm.Length()); }
  double ExactLength() const { return _pcm.Length(); }
  int Frequency() const { return _pcm.sampleRate; }
  int Channels() const { return _pcm.channels; }
  size_t SampleFrames() const { return _pcm.FrameCount(); }
  const PcmData& Pcm() const { return _pcm; }

 private:
  std::string _name;
  PcmData _pcm;
};

}  // namespace platform::audio
