#pragma once
// UIVSFXService: the feedback of every button press of the interface: the tap sound and a
// vibration, each only while the player's switch for it is on.
//
//   uiVsfx->PlayUITap();     // the view containers' button handler calls it (ViewElementsService)
//
// The tap clip is AudioSettings::TapSound, a content key read through the clip library.
// Created when the container is built; main thread only.
#include <memory>

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_settings.h"
#include "game/core/vibration/vibration_manager.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/di/deps.h"

namespace game {

class UIVSFXService {
 public:
  using Inject =
      platform::di::Deps<AudioManager, VibrationManager, AudioSettings, platform::audio::AudioClipLibrary>;
  // ArgumentNullException naming the missing type.
  UIVSFXService(std::shared_ptr<AudioManager> audioManager, std::shared_ptr<VibrationManager> vibrationManager,
                std::shared_ptr<AudioSettings> audioSettings,
                std::shared_ptr<platform::audio::AudioClipLibrary> clipLibrary);
  virtual ~UIVSFXService() = default;

  virtual void PlayUITap();

 protected:
  UIVSFXService() = default;

 private:
  std::shared_ptr<AudioManager> _audioManager;
  std::shared_ptr<VibrationManager> _vibrationManager;
  std::shared_ptr<AudioSettings> _audioSettings;
  std::shared_ptr<platform::audio::AudioClipLibrary> _clipLibrary;
};

}  // namespace game
