/*
 * Caches clips by key through weak references: callers share one clip while any of them holds it,
 * and a lookup after the last owner lets go loads it again.
 */
#include "platform/audio/audio_clip_library.h"

#include <algorithm>

namespace platform::audio {

std::shared_ptr<AudioClip> AudioClipLibrary::Cached(std::string_view key) {
  auto it = _clips.find(key);
  if (it == _clips.end()) return nullptr;
  if (auto clip = it->second.lock()) return clip;
  // The dead entry must go, because emplace in Get and TryGet would not replace it and later
  // lookups would keep reloading.
  _clips.erase(it);
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClipLibrary::Get(std::string_view key) {
  if (auto clip = Cached(key)) return clip;
  std::shared_ptr<AudioClip> clip = AudioClip::Load(_store, key);
  _clips.emplace(std::string(key), clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClipLibrary::TryGet(std::string_view key) {
  if (auto clip = Cached(key)) return clip;
  std::shared_ptr<AudioClip> clip = AudioClip::TryLoad(_store, key);
  // Failures are not remembered, so the next request tries the load again.
  if (clip) _clips.emplace(std::string(key), clip);
  return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClipLibrary::TryGetAll(const std::vector<std::string>& keys) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const std::string& key : keys) {
    // Failed keys are skipped, so result positions may not match those in keys.
    if (auto clip = TryGet(key)) clips.push_back(std::move(clip));
  }
  return clips;
}

size_t AudioClipLibrary::LoadedCount() const {
  return static_cast<size_t>(
      std::count_if(_clips.begin(), _clips.end(), [](const auto& entry) { return !entry.second.expired(); }));
}

}  // namespace platform::audio
