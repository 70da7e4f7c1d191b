/*
 * Draws a random clip index, plays that clip and returns the index, which the caller must keep and
 * pass back as last.
 */
#include "game/level/vfx/audio_sfx_service.h"

#include "game/core/class_extensions.h"

namespace game {

AudioSFXService::AudioSFXService(std::shared_ptr<AudioManager> audioManager,
                                 std::shared_ptr<platform::audio::AudioClipLibrary> clipLibrary)
    : _audioManager(ClassExtensions::ThrowIfNull(audioManager)), _clipLibrary(ClassExtensions::ThrowIfNull(clipLibrary)) {}

int AudioSFXService::PlaySFX(const std::vector<std::string>& clips, int last) {
  // _audioManager is null only when a subclass used the default constructor.
  if (clips.empty() || !_audioManager || !_audioManager->IsCanSound()) return last;
  auto& random = _random ? *_random : platform::tween::RandomSource::Shared();
  const int count = static_cast<int>(clips.size());
  // With three clips and last 1, a draw of 1 is repeated until it gives 0 or 2.
  int index = random.Range(0, count);
  // With one clip there is nothing else to pick.
  while (last != -1 && count >= 2 && index == last) index = random.Range(0, count);
  if (auto clip = _clipLibrary->TryGet(clips[static_cast<size_t>(index)])) _audioManager->PlaySound(std::move(clip));
  return index;
}

}  // namespace game
