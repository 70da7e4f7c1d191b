#include "game/level/vfx/regular_vsfx_service.h"

#include <cstdlib>

#include "game/core/audio/audio_manager.h"
#include "game/core/class_extensions.h"
#include "game/level/items/level_item.h"
#include "game/level/play/level_regular_model.h"
#include "platform/audio/audio_clip_library.h"

namespace game {

RegularVSFXService::RegularVSFXService(std::shared_ptr<AudioManager> audioManager,
                                       std::shared_ptr<platform::audio::AudioClipLibrary> clipLibrary)
    : _audioManager(std::move(audioManager)), _clipLibrary(std::move(clipLibrary)) {
  ClassExtensions::ThrowIfNull(_audioManager);
  ClassExtensions::ThrowIfNull(_clipLibrary);
}

void RegularVSFXService::PlayCollectRegular(LevelItem& item, const LevelRegularModel& model) {
  if (!_audioManager || !_clipLibrary) return;
  const auto& clips = model.LevelTypeSettings().Clips;
  if (clips.empty()) return;
  const size_t index = static_cast<size_t>(std::abs(item.id)) % clips.size();
  if (auto clip = _clipLibrary->TryGet(clips[index])) _audioManager->PlaySound(std::move(clip));
}

}  // namespace game
