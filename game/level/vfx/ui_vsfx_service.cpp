/*
 * Answers a button press with the tap sound and a vibration. The sound switch is tested before the
 * clip library is asked, and a clip that is not found skips only the sound: the vibration call
 * still follows.
 */
#include "game/level/vfx/ui_vsfx_service.h"

#include "game/core/class_extensions.h"

namespace game {

UIVSFXService::UIVSFXService(std::shared_ptr<AudioManager> audioManager,
                             std::shared_ptr<VibrationManager> vibrationManager,
                             std::shared_ptr<AudioSettings> audioSettings,
                             std::shared_ptr<platform::audio::AudioClipLibrary> clipLibrary)
    : _audioManager(ClassExtensions::ThrowIfNull(audioManager)),
      _vibrationManager(ClassExtensions::ThrowIfNull(vibrationManager)),
      _audioSettings(ClassExtensions::ThrowIfNull(audioSettings)),
      _clipLibrary(ClassExtensions::ThrowIfNull(clipLibrary)) {}

void UIVSFXService::PlayUITap() {
  // Null only after the protected constructor, which leaves all four members null, so this one
  // check also guards the other three.
  if (!_audioManager) return;
  // PlaySound itself honours the sound switch; a silent player loads no clip.
  if (_audioManager->IsCanSound()) {
    if (auto clip = _clipLibrary->TryGet(_audioSettings->TapSound)) _audioManager->PlaySound(std::move(clip));
  }
  _vibrationManager->Vibrate();
}

}  // namespace game
