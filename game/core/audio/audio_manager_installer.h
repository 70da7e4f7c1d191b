#pragma once
// Binds the game side of sound: AudioSettings (content/settings/audio.json) as an instance, whose
// switches also seed a new player's saved preferences; the clip library every sound is read through;
// and AudioManager, made at container build, whose initialise step starts the main music.
//
//   container.Install<SettingsInstaller>(services.settings);   // the catalogue it reads
//   container.Install<AudioManagerInstaller>();
//   container.Install<AudioServiceInstaller>();                // the IAudioService it needs
//
// A platform::audio::AudioClipLibrary bound before this installer runs (a test's) is kept; otherwise
// one over the bound content store is bound, keeping that store alive for as long as it lives.
#include "platform/di/container.h"

namespace game {

class AudioManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
