#pragma once
// AudioClipLibrary: loads clips by content key once and hands the same clip to everyone who asks
// while anyone still holds it.
//
//   AudioClipLibrary clips(store);
//   std::shared_ptr<AudioClip> meow = clips.Get("sounds/animals/cat_1");    // read from disk
//   std::shared_ptr<AudioClip> again = clips.Get("sounds/animals/cat_1");   // the same object
//   std::vector<std::shared_ptr<AudioClip>> cats = clips.TryGetAll(settings.CatSounds);
//
// The library keeps weak handles only: a clip nobody holds is freed, and the next Get reads it
// again. Get throws as AudioClip::Load does; TryGet and TryGetAll log "[AudioClip] ..." and give
// null (TryGetAll leaves the bad keys out). The store must outlive the library. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::audio {

class AudioClipLibrary {
 public:
  explicit AudioClipLibrary(const content::ContentStore& store) : _store(store) {}
  AudioClipLibrary(const AudioClipLibrary&) = delete;
  AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

  std::shared_ptr<AudioClip> Get(std::string_view key);
  std::shared_ptr<AudioClip> TryGet(std::string_view key);
  std::vector<std::shared_ptr<AudioClip>> TryGetAll(const std::vector<std::string>& keys);
  // Clips of the library that someone still holds.
  size_t LoadedCount() const;

 private:
  std::shared_ptr<AudioClip> Cached(std::string_view key);

  const content::ContentStore& _store;
  std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> _clips;
};

}  // namespace platform::audio
